#pragma once

// Visitors of the feature tree that find the uses of a data entity. A use is a name that resolves to that very entity:
// an inner entity of the same name hides it, and a text that does not parse uses nothing.

#include <vector>

#include "shared/QORBmeCoreOsmServices.h"

ZUV_FORWARD(QORIBmeCoreExpression);
ZUV_FORWARD(QORIBmeCoreExpressions);

/// Examines the expressions of each feature's external actions, then the feature's own.
class QORBmeExpressionFinder {
public:
    /// Takes the bare name and the core object of the data entity.
    QORBmeExpressionFinder(ZUVUnicodeString name, ZUVBaseUnknown_var target)
        : _name(std::move(name)), _target(std::move(target)) {}

    TreeWalk Visit(const ZUVBaseUnknown_var& feature);

protected:
    ~QORBmeExpressionFinder() = default;

    /// Whether the other expressions of the same holder are still to be examined.
    virtual bool OnUse(const ZUVBaseUnknown_var& feature, const QORIBmeCoreExpression_var& expression) = 0;

private:
    HRESULT ExamineExternalActions(const ZUVBaseUnknown_var& feature);
    void Examine(const ZUVBaseUnknown_var& feature, const QORIBmeCoreExpressions_var& holder);
    bool RefersToTarget(const QORIBmeCoreExpression_var& expression) const;

    ZUVUnicodeString _name;
    ZUVBaseUnknown_var _target;
};

/// Appends the front objects of the entities that use the target, unless the list holds them already. One use in a
/// holder of expressions is enough: the others are not read.
class QORBmeReferencingEntitiesFinder final : public QORBmeExpressionFinder {
public:
    QORBmeReferencingEntitiesFinder(const ZUVUnicodeString& name, const ZUVBaseUnknown_var& target,
                                    ZUVListValZUVBaseUnknown_var& entities)
        : QORBmeExpressionFinder(name, target), _entities(entities) {}

private:
    bool OnUse(const ZUVBaseUnknown_var& feature, const QORIBmeCoreExpression_var& expression) override;

    ZUVListValZUVBaseUnknown_var& _entities;
};

/// Appends the expressions that use the target. They are held by handle because rewriting one argument of a run makes
/// the run drop all of them.
class QORBmeReroutingExpressionFinder final : public QORBmeExpressionFinder {
public:
    QORBmeReroutingExpressionFinder(const ZUVUnicodeString& name, const ZUVBaseUnknown_var& target,
                                    std::vector<QORIBmeCoreExpression_var>& expressions)
        : QORBmeExpressionFinder(name, target), _expressions(expressions) {}

private:
    bool OnUse(const ZUVBaseUnknown_var&, const QORIBmeCoreExpression_var& expression) override {
        _expressions.push_back(expression);
        return true;
    }

    std::vector<QORIBmeCoreExpression_var>& _expressions;
};
