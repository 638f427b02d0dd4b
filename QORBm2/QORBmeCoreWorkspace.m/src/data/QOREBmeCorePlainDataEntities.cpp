// Constants, variables and timers: the data entities through which no data enters or leaves.

#include "core/data/QORIBmeCoreConst.h"
#include "core/data/QORIBmeCoreTimer.h"
#include "core/data/QORIBmeCoreVar.h"
#include "host/component/ZUVRegistration.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/data/QORBmeCoreValuedDataEntity.h"

namespace {

/// A constant or a variable, whose value gives way when its type is delegated.
template <ZUVSpecAttrKeyDescriptor& ValueKey>
class DelegatingDataEntity : public QORBmeCoreValuedDataEntity<ValueKey> {
public:
    /// There is one constraint, whatever the index.
    HRESULT GetTypingConstraint(int, QORIBmeCoreExpression_var& expression) override {
        return this->GetInitExpression(expression);
    }

private:
    HRESULT ClearInitValue() override { return this->UnsetInitValue(); }
};

/// A data entity that must have a value, unless its type is delegated.
class QOREBmeCoreConst final : public DelegatingDataEntity<Key::ConstValue>, public virtual QORIBmeCoreConst {
public:
    HRESULT GetValue(ZUVUnicodeString& text) override { return Attributes().GetText(Key::ConstValue, text); }
    HRESULT SetValue(const ZUVUnicodeString& text) override { return SetInitValue(text); }

private:
    HRESULT CheckContent(Severity* severity, ZUVUnicodeString* message) override {
        if (Attributes().Text(Key::ConstValue).empty() && !IsDataTypeDelegated()) {
            return ReportProblem(Severity::Error, severity, message, [] {
                return ZUVMsgCatalog::BuildMessage(QORBmeErrorMessages::kCatalog, "BMError_UninitializedConstVariable");
            });
        }
        return CheckExpressions(severity, message);
    }
};

/// A data entity that instructions assign, with an optional default value.
class QOREBmeCoreVar final : public DelegatingDataEntity<Key::VarDefaultValue>, public virtual QORIBmeCoreVar {
public:
    HRESULT GetDefaultValue(ZUVUnicodeString& text) override { return GetOptionalText(Key::VarDefaultValue, text); }
    HRESULT SetDefaultValue(const ZUVUnicodeString& text) override { return SetInitValue(text); }
    HRESULT UnsetDefaultValue() override { return UnsetInitValue(); }

private:
    HRESULT CheckContent(Severity* severity, ZUVUnicodeString* message) override {
        QOR_CHECK(CheckExpressions(severity, message));
        return QORBmeErrorMessages::CheckErrorFlag(this, severity, message);
    }
};

/// A data entity that measures time. It has nothing but what all of them have.
class QOREBmeCoreTimer final : public QORExtIBmeCoreDataEntity, public virtual QORIBmeCoreTimer {};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreConst, "QORBmeCoreConst", BOA(QORIBmeCoreDataEntity), TIE(QORIBmeCoreConst),
              TIE(QORIBmeCoreErrors), TIE(QORIBmeCoreNaming), TIE(QORIBmeCoreTypingConstraints));
ZUV_EXTENSION(QOREBmeCoreVar, "QORBmeCoreVar", BOA(QORIBmeCoreDataEntity), TIE(QORIBmeCoreVar), TIE(QORIBmeCoreErrors),
              TIE(QORIBmeCoreNaming), TIE(QORIBmeCoreTypingConstraints));
ZUV_EXTENSION(QOREBmeCoreTimer, "QORBmeCoreTimer", BOA(QORIBmeCoreDataEntity), TIE(QORIBmeCoreTimer),
              TIE(QORIBmeCoreErrors), TIE(QORIBmeCoreNaming));
