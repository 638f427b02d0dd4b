/*
 * Makes a library workspace the owner of its procedures, which are created, listed and pasted
 * through one and the same attribute, so that whatever one operation adds the others find. The
 * library itself is not owned: it is reached from the workspace's PLM component, as the object
 * associated with it. The naming server is a second extension of the same type.
 */
#include "core/workspace/QORIBmeCoreLibraryWorkspace.h"
#include "host/component/ZUVRegistration.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "interfaces/procedure/QORIBmLibraryProcedure.h"
#include "interfaces/workspace/QORIBmLibrary.h"
#include "interfaces/workspace/QORIBmLibraryWorkspace.h"
#include "procedure/QORBmeProcedureCreation.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeOwnedEntities.h"
#include "shared/QORExtIBmeCoreNamingServer.h"
#include "workspace/QORExtIBmeCoreWorkspace.h"

namespace {

/// Holds the procedures of a library.
class QOREBmeCoreLibraryWorkspace final : public QORExtIBmeCoreWorkspace,
                                          public virtual QORIBmLibraryWorkspace,
                                          public virtual QORIBmeCoreLibraryWorkspace {
public:
    HRESULT GetWorkspaceType(QORBmWorkspaceType& type) override {
        type = QORBmWorkspaceType::Library;
        return S_OK;
    }

    HRESULT GetLibrary(QORIBmLibrary_var& library) override {
        ZUVBaseUnknown_var component;
        QOR_TRY(GetPLMComponent(component));
        const WUNIPLMRepServices_var services = component;
        QOR_EXPECT(services);
        ZUVBaseUnknown_var associated;
        services->GetAssociatedObject(associated);
        // The assignment asks the associated object for the library interface. No associated
        // object, or one of another kind, leaves the handle empty and gives E_FAIL.
        library = associated;
        return library ? S_OK : E_FAIL;
    }

    HRESULT CreateLibProcedure(const ZUVUnicodeString& preferredName, QORIBmLibraryProcedure_var& procedure,
                               const ZUVUnicodeString* proposedLateType) override {
        const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreProcedure, BmeKey::KEYS.QORBmeLibraryProcedure,
                                    BmeKey::KEYS.LibraryProcedure};
        // The procedure is made inside a creation scope, and `created` carries the new objects
        // from CreateProcedure back to that scope.
        return InCreationScope(procedure, [&](QORBmeCreatedObjects& created) {
            return CreateProcedure({this, Key::LibraryWorkspaceLibProcedures}, kind, QORBmeProcedureType::Ordinary,
                                   {proposedLateType, preferredName}, procedure, created);
        });
    }

    // ListContent refuses an inactive workspace with E_ACCESSDENIED and otherwise empties the list
    // first, so the caller's earlier entries do not survive a successful call.
    HRESULT ListLibProcedures(ZUVListValZUVBaseUnknown_var& procedures) override {
        return ListContent(Key::LibraryWorkspaceLibProcedures, procedures);
    }

    HRESULT PasteLibProcedure(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                              const ZUVBaseUnknown_var& reference) override {
        return PasteOwnedEntity(this, Key::LibraryWorkspaceLibProcedures, pasted, mode, reference);
    }
};

// Adds nothing to the shared naming server. The class is there so that the registration below can
// attach that behaviour to this workspace's type.
class QOREBmeCoreLibraryWorkspaceNamingServer final : public QORExtIBmeCoreNamingServer {};

}  // namespace

QOR_WORKSPACE_EXTENSION(QOREBmeCoreLibraryWorkspace, "QORBmeCoreLibraryWorkspace", TIE(QORIBmLibraryWorkspace),
                        TIE(QORIBmeCoreLibraryWorkspace));
ZUV_EXTENSION(QOREBmeCoreLibraryWorkspaceNamingServer, "QORBmeCoreLibraryWorkspace", BOA(QORIBmeCoreNamingServer));
