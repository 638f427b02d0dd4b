#pragma once

// A saved document lists its containers, and in each its features, one after the other however they nest:
//
//     ZUVDocument 1
//     document "<identifier>"
//     container "Logic" "WUNPLMBmLogicCont" ""              name, late type, super type
//     stream "0"                                            the container's own bytes
//     container "Features" "WUNPLMBmActivityCont" "ZUVFeatCont"
//     catalog "QORBmeCoreWorkspace.feat"                    of the features that follow
//     feature 5e01 QORBmeCoreSequence ""                    identifier, type, name
//         father 5e00                                       only a provisional one
//         set ID "Sequence"                                 a declared attribute and its value or values
//         set Instructions 5e02 5e03                        children
//         set Timer to . "" "5e04"                          document (. for this one), container, identifier
//         set Behavior to "<document>" "" "9a10" via "<representation>" "<instance>" "<instance>"
//         dynamic "Speed" real 0.5                          without a value when it is unset
//     end

#include <cstdint>
#include <string>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/feature/model/ZUVAttributeSet.h"

class ZUVContainer;
class ZUVFeatCont;
class ZUVFeatureCatalog;
class ZUVTextReader;

/// Gives the text of a live document; on a failure the text is left alone.
ZUV_HOST_EXPORT HRESULT ZUVWriteDocument(const ZUVDocument& document, std::string& text);

/// Restores the content of an empty document.
class ZUV_HOST_EXPORT ZUVDocumentReader {
public:
    ZUVDocumentReader(ZUVTextReader& reader, ZUVDocument& document) : _reader(reader), _document(document) {}

    void Read();

private:
    /// A feature that a line names as its child or, without a key, as its provisional father.
    struct Mention {
        ZUVFeature* feature;
        const ZUVISpecAttrKey* key;
        std::uint64_t otherId;
        int line;
    };

    /// A feature and the line that begins it.
    struct Record {
        ZUVFeature* feature;
        int line;
    };

    void ReadContainer();
    void ReadStream();
    void ReadCatalog();
    void ReadFeature();
    void ReadDeclaredAttribute();
    void ReadDynamicAttribute();
    ZUVAttrValue ReadValue(const ZUVISpecAttrKey& key);
    ZUVLink ReadLink();
    ZUVFeature& CurrentFeature() const;
    void BuildTrees() const;
    void RefuseCycles() const;

    ZUVTextReader& _reader;
    ZUVDocument& _document;
    ZUVContainer* _container = nullptr;
    ZUVFeatCont* _featureContainer = nullptr;
    const ZUVFeatureCatalog* _catalog = nullptr;
    ZUVFeature* _feature = nullptr;
    std::vector<Record> _records;
    std::vector<Mention> _mentions;
};
