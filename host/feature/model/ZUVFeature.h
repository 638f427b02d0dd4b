#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/base/ZUVSystem.h"
#include "host/component/ZUVObject.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "host/feature/model/ZUVAttributeSet.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVContainer.h"

class ZUVFeatureType;
ZUV_FORWARD(ZUVFeature);

/// The implementation object of every feature. Outside the host it is known by its interfaces only.
class ZUV_HOST_EXPORT ZUVFeature final : public ZUVObject, public ZUVISpecObject, public ZUVILinkableObject {
public:
    /// Use `Create` or `Restore`.
    ZUVFeature(const ZUVFeatureType& type, ZUVUnicodeString name, ZUVFeatCont& container, std::uint64_t id);
    ~ZUVFeature() override;

    /// A new feature, as a change of its document.
    static ZUVFeature_var Create(const ZUVFeatureType& type, const ZUVUnicodeString& name, ZUVFeatCont& container);
    /// Null for an empty handle.
    static ZUVFeature* Of(const ZUVISpecObject_var& feature) { return ZUVCast<ZUVFeature>(feature.GetImpl()); }

    const ZUVFeatureType& GetType() const { return _featureType; }
    /// Identifies the feature in its document for good.
    std::uint64_t GetId() const { return _id; }
    std::uint32_t GetTag() const { return _tag; }
    ZUVDocument& Document() const { return _container->Document(); }
    ZUVLinkTarget AsLinkTarget() const;
    const ZUVAttributeSet& GetAttributes() const { return _attributes; }
    /// Null unless an attribute owns the feature.
    Key GetOwningKey() const { return _owningKey; }
    /// The index, from 0, in the attribute that owns the feature.
    std::size_t GetIndex() const;
    ZUVFeature* GetProvisionalFather() const { return _bond == Bond::Provisional ? _father.Get() : nullptr; }

    /// The base life cycle.
    void Remove(int closeContext);
    /// Removes the feature as its own life cycle sees fit, and in any case.
    void RemoveThroughLifeCycle(int closeContext);
    ZUVFeature_var DeepCopy(ZUVFeatCont& container);

    // Loading, which is no change: nothing is logged or announced.
    /// Null when the identifier is in use.
    static ZUVFeature* Restore(const ZUVFeatureType& type, ZUVUnicodeString name, ZUVFeatCont& container,
                               std::uint64_t id);
    void RestoreValue(Key key, ZUVAttrValue value);
    /// Appends the feature to an owning attribute; without a key the father is provisional.
    void RestoreFather(ZUVFeature& father, Key key);

    const ZUVUnicodeString& GetName() const override { return _name; }
    ZUVIContainer_var GetFeatContainer() const override { return _container; }
    ZUVISpecObject_var GetFather() const override { return Father(); }
    std::vector<ZUVISpecObject_var> ListChildren() const override;
    HRESULT SetProvisionalFather(const ZUVISpecObject_var& father) override;
    HRESULT RemoveChild(const ZUVISpecObject_var& child) override;
    std::vector<ZUVISpecObject_var> ListReferrers() const override;

    Key GetAttrKey(std::string_view name) const override;
    bool IsSet(Key key) const override;
    HRESULT Unset(Key key) override;
    int GetListSize(Key key) const override;
    const ZUVUnicodeString& GetString(Key key) const override;
    int GetInteger(Key key) const override;
    double GetDouble(Key key) const override;
    bool GetBoolean(Key key) const override;
    std::span<const ZUVUnicodeString> GetStrings(Key key) const override;
    std::span<const int> GetIntegers(Key key) const override;
    std::span<const double> GetDoubles(Key key) const override;
    HRESULT SetString(Key key, ZUVUnicodeString value) override;
    HRESULT SetInteger(Key key, int value) override;
    HRESULT SetDouble(Key key, double value) override;
    HRESULT SetBoolean(Key key, bool value) override;
    HRESULT SetStrings(Key key, std::vector<ZUVUnicodeString> values) override;
    HRESULT SetIntegers(Key key, std::vector<int> values) override;
    HRESULT SetDoubles(Key key, std::vector<double> values) override;
    ZUVISpecObject_var GetSpecObject(Key key, int position) const override;
    std::vector<ZUVISpecObject_var> ListSpecObjects(Key key) const override;
    void VisitSpecObjects(Key key, const std::function<bool(ZUVISpecObject& member)>& visit) const override;
    bool VisitMemberTexts(Key key, Key text, const ZUVBaseUnknown* excluded,
                          const std::function<bool(ZUVISpecObject& member)>& admit,
                          const std::function<void(const ZUVUnicodeString& text)>& visit) override;
    int Locate(Key key, const ZUVISpecObject_var& feature) const override;
    HRESULT SetSpecObject(Key key, const ZUVISpecObject_var& feature, int position) override;
    HRESULT InsertSpecObject(Key key, const ZUVISpecObject_var& feature, int position) override;
    HRESULT MoveSpecObject(Key key, const ZUVISpecObject_var& child, int position) override;
    HRESULT RemoveAt(Key key, int position) override;
    HRESULT GetExternalLink(Key key, ZUVBaseUnknown_var& object, int position) const override;
    HRESULT SetExternalLink(Key key, const ZUVILinkableObject_var& object, int position) override;
    HRESULT SetExternalLink(Key key, const ZUVIOmbUniversalLink& link, int position) override;
    Key AddDynamicAttribute(std::string_view name, ZUVAttrKind kind) override;
    HRESULT RemoveDynamicAttribute(Key key) override;
    std::vector<Key> ListDynamicAttributes() const override;

    ZUVDocument_var GetDocument() override;
    HRESULT GetRoidIdentifier(std::vector<std::uint8_t>& identifier) override;
    ZUVIContainer_var GetStorageContainer() override { return _container; }

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

private:
    friend class ZUVChildList;

    /// What ties a feature to its father.
    enum class Bond : std::uint8_t { None, Provisional, Owned, Former };

    using Ref = ZUVCountedPtr<ZUVFeature>;

    /// Whether a feature is in the model, and where.
    struct Standing {
        Ref father;
        Key key = nullptr;
        std::uint32_t index = 0;
        Bond bond = Bond::None;
        bool isRemoved = false;
    };

    /// The members of a list that a write replaces.
    struct Range {
        std::size_t index;
        std::size_t count;
    };

    class StandingChange;
    template <class Swap>
    class AttributeChange;

    // The tree.
    ZUVFeature* Father() const;
    bool IsAncestorOf(const ZUVFeature& other) const;
    bool CanAdopt(const ZUVFeature* child) const;
    void AppendChildrenTo(auto& list) const;
    std::vector<ZUVFeature_var> ListSubtree();
    std::vector<ZUVFeature_var> ListRemovedWithIt();
    void Place(ZUVFeature& child, Key key, std::size_t index);
    void Detach();
    void ChangeStanding(Standing standing);
    void ExchangeStanding(Standing& other);
    void LeaveFather();
    void AnnounceStanding(const Standing& previous);
    void Announce();

    // The member texts that the feature keeps (ZUVMemberTexts), told of the changes of its members.
    /// A shorter list is read faster than its texts are kept.
    static constexpr int kShortestKeptList = 32;
    /// Tells the father's texts that the feature joined or left its list.
    void NoteMembership(bool isMember);
    /// Tells the father's texts of a write of the feature at a key that they may watch.
    void NoteWrite(Key key);
    /// Tells them, and the feature's own texts, that all its values were exchanged.
    void NoteValuesExchanged();
    bool IsInFathersList() const;

    // The attributes.
    HRESULT CheckWritable(Key key) const;
    bool FindRange(Key key, int position, Range& range) const;
    /// Shows each member of a list of features, null for an empty one, until `each` answers false.
    void ForEachMember(Key key, auto each) const;
    /// Asks the processor for the feature's own lines, ahead of a read of it.
    void PrefetchObject() const noexcept { ZUVPrefetch(this, sizeof(ZUVFeature)); }
    /// Asks it for what a read of the feature's attributes and a query of it meet first: its attribute entries and
    /// its extensions. This reads the feature.
    void PrefetchReferred() const noexcept;
    HRESULT WritePlain(Key key, ZUVAttrKind kind, bool isList, ZUVAttrValue value);
    HRESULT WriteFeature(Key key, ZUVFeature* feature, Range range);
    HRESULT WriteLink(Key key, const ZUVLink& link, int position);
    void ChangeValue(Key key, ZUVAttrValue value);
    void ChangeLinks(Key key, Range range, ZUVLinkList links);
    void ExchangeLinks(Key key, Range& range, ZUVLinkList& other);
    void ToggleDynamic(Key key);
    void ChangeAttribute(auto swap);
    /// Logs and announces a change of an attribute that was just made.
    void LogAttributeChange(auto swap);
    void CopyAttributesOf(const ZUVFeature& source,
                          const std::unordered_map<const ZUVFeature*, ZUVFeature_var>& copies);
    void DropChildrenAndLinks();

    const ZUVFeatureType& _featureType;
    ZUVUnicodeString _name;
    ZUVFeatCont_var _container;
    ZUVAttributeSet _attributes;
    Ref _father;
    Key _owningKey = nullptr;
    std::uint64_t _id;
    std::uint64_t _creationMark = 0;  ///< From the history, for a feature made as a change.
    std::uint32_t _tag;
    std::uint32_t _slot = 0;
    std::uint32_t _provisionalChildCount = 0;
    Bond _bond = Bond::None;
    bool _isRemoved = false;  ///< By itself, not merely with its document.
    bool _isBeingRemoved = false;
    bool _keepsTexts = false;  ///< Of some list of its own, in its document's kept texts.
};
