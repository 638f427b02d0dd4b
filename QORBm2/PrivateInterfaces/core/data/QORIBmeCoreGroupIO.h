#pragma once

#include "core/expression/QORIBmeCoreExpression.h"
#include "interfaces/data/QORBmDataTypes.h"

class QORBmeGrdAstNode;

ZUV_DECLARE_INTERFACE(QORIBmeCoreGroupIO);

/// The core side of QORIBmGroupIO, which documents the operations that the two share.
class QORIBmeCoreGroupIO : public virtual ZUVBaseUnknown {
public:
    using Direction = QORBmGroupIODirection;

    virtual HRESULT GetDirection(Direction& direction) = 0;
    virtual HRESULT SetDirection(Direction direction) = 0;
    virtual HRESULT SetGroupDefinition(const ZUVUnicodeString& text) = 0;
    virtual HRESULT GetGroupDefinition(ZUVUnicodeString& text) = 0;
    virtual HRESULT UnsetGroupDefinition() = 0;
    /// The root of the parsed definition, held with it; null when the text is empty or does not parse.
    virtual QORBmeHeldNode<QORBmeGrdAstNode> GetGroupExpression() = 0;
    /// Replaces the list's content by the data entities that the definition names; unknown names are left out.
    virtual HRESULT ListGroupedIOs(ZUVListValZUVBaseUnknown_var& ios) = 0;
};
