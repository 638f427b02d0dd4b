/*
 * Keeps tables that lead from an address back to the features whose links name it. Add files a
 * link under its target, under its target plus path when it is universal, and, when its attribute
 * makes a relation, under the target's document and the source's document. Remove takes the same
 * entries out again, so the two calls must come in matching pairs. The searches each read one
 * table.
 */
#include "host/feature/link/ZUVInverseIndex.h"

#include <map>
#include <unordered_map>

#include "host/feature/model/ZUVFeature.h"
#include "host/feature/storage/ZUVDocument.h"

namespace {

/// The features that point at each address.
class PointerTable {
public:
    void Add(const ZUVLinkTarget& target, ZUVFeature& source) {
        // The brackets create a missing entry with count 0, so a feature that links twice to one
        // target has one entry with count 2. The map sorts by tag, which gives Find its order.
        Pointer& pointer = _pointers[target][source.GetTag()];
        pointer.source = &source;
        ++pointer.linkCount;
    }

    void Remove(const ZUVLinkTarget& target, const ZUVFeature& source) {
        const auto sources = _pointers.find(target);
        // Relies on an earlier Add of the same target and source. With two links counted, the
        // first call leaves 1 and returns; the second reaches 0 and drops the entry, then the
        // target once no source is left.
        if (--sources->second.at(source.GetTag()).linkCount > 0) return;
        sources->second.erase(source.GetTag());
        if (sources->second.empty()) _pointers.erase(sources);
    }

    std::vector<ZUVISpecObject_var> Find(const ZUVLinkTarget& target) const {
        std::vector<ZUVISpecObject_var> found;
        if (const auto sources = _pointers.find(target); sources != _pointers.end()) {
            for (const auto& [tag, pointer] : sources->second) {
                if (!pointer.source->IsNull()) found.emplace_back(pointer.source);
            }
        }
        return found;
    }

private:
    struct Pointer {
        // Not owned: the entry has to go before the feature is destroyed, because Find
        // dereferences it.
        ZUVFeature* source = nullptr;
        int linkCount = 0;
    };

    struct HashTarget {
        std::size_t operator()(const ZUVLinkTarget& target) const {
            const std::hash<ZUVString> hash;
            // The container is left out, so targets that differ only there share a hash and are
            // told apart by equality.
            return hash(target.document) * 31 + hash(target.identifier);
        }
    };

    std::unordered_map<ZUVLinkTarget, std::map<std::uint32_t, Pointer>, HashTarget> _pointers;
};

struct InverseTables {
    PointerTable objects;
    PointerTable virtualObjects;
    // By document, the relation's name standing in for an identifier.
    PointerTable incoming;
    PointerTable outgoing;
};

InverseTables& TheInverseTables() {
    // Never deleted, so the tables can still be reached while static objects are destroyed at
    // exit.
    static auto* const tables = new InverseTables;
    return *tables;
}

ZUVLinkTarget RelationAddress(const ZUVString& document, const ZUVString& relation) { return {document, {}, relation}; }

ZUVLinkTarget VirtualAddress(const ZUVLink& link) {
    // Identifier 1f with the path a, b becomes 1f/a/b. The representation takes no part, so
    // FindHolding also matches links made with a different one.
    ZUVLinkTarget address = link.target;
    for (const ZUVString& instance : link.path) (address.identifier += '/') += instance;
    return address;
}

}  // namespace

void ZUVInverseIndex::Add(ZUVFeature& source, const ZUVISpecAttrKey& key, const ZUVLink& link) {
    TheInverseTables().objects.Add(link.target, source);
    if (link.IsUniversal()) TheInverseTables().virtualObjects.Add(VirtualAddress(link), source);
    if (key.GetRelation().empty()) return;
    TheInverseTables().incoming.Add(RelationAddress(link.target.document, key.GetRelation()), source);
    TheInverseTables().outgoing.Add(RelationAddress(source.Document().GetId(), key.GetRelation()), source);
}

// The link, the relation and the id of the source's document must still be what they were at Add,
// or other addresses are looked up.
void ZUVInverseIndex::Remove(ZUVFeature& source, const ZUVISpecAttrKey& key, const ZUVLink& link) {
    TheInverseTables().objects.Remove(link.target, source);
    if (link.IsUniversal()) TheInverseTables().virtualObjects.Remove(VirtualAddress(link), source);
    if (key.GetRelation().empty()) return;
    TheInverseTables().incoming.Remove(RelationAddress(link.target.document, key.GetRelation()), source);
    TheInverseTables().outgoing.Remove(RelationAddress(source.Document().GetId(), key.GetRelation()), source);
}

std::vector<ZUVISpecObject_var> ZUVInverseIndex::FindPointingAt(const ZUVLinkTarget& target) {
    return TheInverseTables().objects.Find(target);
}

std::vector<ZUVISpecObject_var> ZUVInverseIndex::FindHolding(const ZUVLink& link) {
    return TheInverseTables().virtualObjects.Find(VirtualAddress(link));
}

std::vector<ZUVISpecObject_var> ZUVInverseIndex::FindRelatedTo(const ZUVString& document, const ZUVString& relation) {
    return TheInverseTables().incoming.Find(RelationAddress(document, relation));
}

std::vector<ZUVISpecObject_var> ZUVInverseIndex::FindRelatedFrom(const ZUVString& document, const ZUVString& relation) {
    return TheInverseTables().outgoing.Find(RelationAddress(document, relation));
}
