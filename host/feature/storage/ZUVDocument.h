#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/feature/model/ZUVMemberTexts.h"
#include "host/feature/storage/ZUVFeatureIndex.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/feature/storage/ZUVIDocEvents.h"

struct ZUVFileError;
ZUV_FORWARD(ZUVContainer);
ZUV_FORWARD(ZUVDocument);
ZUV_FORWARD(ZUVFeature);

/// A unit of storage while it is in memory: named containers that are saved, unloaded and loaded together.
///
/// A document is open from its creation or loading until its state becomes `Deleted`, and holds its owner meanwhile.
/// The owner passes its own changes of state on to it, and it passes them on to its containers and features. Links know
/// a document by its identifier, so they reach the one that is loaded later in its place.
class ZUV_HOST_EXPORT ZUVDocument final : public virtual ZUVIDocEvents {
public:
    static constexpr std::string_view kClipboardId = "Clipboard";

    /// Use `Create` or `Load`.
    ZUVDocument(ZUVString id, ZUVBaseUnknown_var owner);
    ~ZUVDocument() override;

    /// A new, empty document; the identifier is the persistent one of the owner, which may be absent. Empty when
    /// the identifier is empty or a document of that identifier is open.
    static ZUVDocument_var Create(const ZUVString& id, const ZUVBaseUnknown_var& owner);
    /// Restores the containers and features of a saved document. It fires no event and calls no extension: the owner
    /// takes the document, and then calls `InitAfterLoad`. A file that is damaged, truncated, newer or of another
    /// document is refused with E_FAIL and the error, and nothing changes.
    static HRESULT Load(const ZUVUnicodeString& path, const ZUVString& id, const ZUVBaseUnknown_var& owner,
                        ZUVDocument_var& document, ZUVFileError& error);
    /// The same from the text of the file.
    static HRESULT Parse(std::string_view fileName, std::string_view text, const ZUVString& id,
                         const ZUVBaseUnknown_var& owner, ZUVDocument_var& document, ZUVFileError& error);
    /// The open document of that identifier, or null.
    static ZUVDocument* Find(std::string_view id);
    /// The document of a container, a feature or any other linkable object; empty when it has none.
    static ZUVDocument_var Of(const ZUVBaseUnknown_var& object);

    /// Runs the stream hook and `ZUVInit::Init` of each container, then the init delegates that the root sets name.
    void InitAfterLoad();
    /// The text that `Save` writes; empty when that would fail.
    std::string Dump() const;
    /// E_ACCESSDENIED for a removed or closed document. A failure leaves the old file whole.
    HRESULT Save(const ZUVUnicodeString& path) const;
    /// Drops the history and closes the document. E_ACCESSDENIED inside a transaction or a replay.
    HRESULT Unload();

    const ZUVString& GetId() const { return _id; }
    /// The PLM component whose storage this is; empty once the document is closed.
    const ZUVBaseUnknown_var& GetOwner() const { return _owner; }
    /// A number that grows with every change of a feature.
    std::uint64_t GetVersion() const { return _version; }

    /// Adds a container, which can be undone. The super type "ZUVFeatCont" makes it a feature container, and an empty
    /// one a container that gets its members from an extension. E_INVALIDARG for a name that is empty or in use.
    HRESULT CreateContainer(std::string_view name, std::string_view lateType, std::string_view superType,
                            ZUVIContainer_var& container);
    /// Empty when there is none.
    ZUVIContainer_var FindContainer(std::string_view name) const;
    /// The live containers, in creation order.
    std::vector<ZUVContainer_var> ListContainers() const;

    std::string_view GetCreationEvent() const override { return "FeatureCreated"; }
    std::string_view GetRemovalEvent() const override { return "FeatureRemoved"; }
    ZUVCallbackManager& GetCallbackManager() override { return _callbacks; }

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

    /// The feature of that identifier, which may be a removed one; null when there is none.
    ZUVFeature* FindFeature(std::uint64_t id) const;
    /// The live features, container after container.
    std::vector<ZUVFeature_var> ListFeatures() const;

private:
    friend class ZUVDocumentReader;
    friend class ZUVFeature;

    ZUVContainer_var AddContainer(std::string_view name, std::string_view lateType, std::string_view superType);
    std::uint64_t NewFeatureId();
    void Suspend();
    void Resume();
    void Close();

    ZUVString _id;
    ZUVBaseUnknown_var _owner;
    std::vector<ZUVContainer_var> _containers;
    ZUVFeatureIndex _features;
    std::vector<ZUVBaseUnknown_var> _suspended;  ///< What was alive when the document was removed.
    ZUVCallbackManager _callbacks;
    std::uint64_t _nextFeatureId;
    std::uint64_t _version = 0;
    ZUVKeptTexts _keptTexts;
};
