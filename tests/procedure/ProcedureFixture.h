#pragma once

#include <string>

#include "host/feature/model/ZUVIAlias.h"
#include "interfaces/support/QORBmSwitches.h"
#include "support/ModelFixture.h"

/// Builders and listings that the tests of procedures share.
class ProcedureFixture : public ModelFixture {
protected:
    using List = ZUVListValZUVBaseUnknown_var;

    ~ProcedureFixture() override { QORBmSwitches::Reset(); }

    static QORIBmProcedure_var AddSub(const QORIBmProcedure_var& owner, const ZUVUnicodeString& name) {
        QORIBmProcedure_var procedure;
        EXPECT_OK(owner->CreateSubProcedure(name, procedure));
        return procedure;
    }

    /// The aliases of the entities, with blanks between them.
    static std::string Names(const auto& entities) {
        std::string names;
        for (const ZUVIAlias_var entity : entities) names += (names.empty() ? "" : " ") + entity->GetAlias().Bytes();
        return names;
    }

    /// The aliases of what a listing operation gives.
    template <class Owner, class... Parameters>
    static std::string Listed(const ZUVBaseUnknown_var& owner, HRESULT (Owner::*listing)(List&, Parameters...),
                              const auto&... arguments) {
        List entities;
        EXPECT_OK((*ZUVHandle<Owner>(owner).*listing)(entities, arguments...));
        return Names(entities);
    }
};
