#include "host/feature/storage/ZUVDocumentFormat.h"

#include "host/feature/catalog/ZUVFeatureCatalog.h"
#include "host/feature/model/ZUVFeature.h"
#include "host/feature/storage/ZUVDocument.h"
#include "host/feature/storage/ZUVTextFormat.h"

namespace {

constexpr std::string_view kDocumentFormat = "ZUVDocument";
constexpr int kDocumentVersion = 1;

class DocumentWriter {
public:
    explicit DocumentWriter(const ZUVDocument& document) : _document(document) {}

    HRESULT Write(std::string& text) {
        _writer.Header(kDocumentFormat, kDocumentVersion);
        _writer.Word("document").Text(_document.GetId()).EndLine();
        for (const ZUVContainer_var& container : _document.ListContainers())
            RETURN_IF_FAILED(WriteContainer(container));
        text = _writer.Finish();
        return S_OK;
    }

private:
    HRESULT WriteContainer(const ZUVContainer_var& container) {
        _writer.Word("container").Text(container->GetName()).Text(container->IsA());
        _writer.Text(container->GetSuperType()).EndLine();
        if (const ZUVINewStream_var streamer = container) {
            std::string bytes;
            bool isModified = false;
            RETURN_IF_FAILED(streamer->WriteStream(bytes, isModified));
            _writer.Word("stream").Text(bytes).EndLine();
        }
        for (const ZUVFeature_var& feature : container->ListFeatures()) WriteFeature(*feature);
        return S_OK;
    }

    void WriteFeature(const ZUVFeature& feature) {
        const ZUVFeatureType& type = feature.GetType();
        if (_catalog != &type.GetCatalog()) {
            _catalog = &type.GetCatalog();
            _writer.Word("catalog").Text(_catalog->GetName()).EndLine();
        }
        _writer.Word("feature").Hexadecimal(feature.GetId()).Word(type.GetName()).Text(feature.GetName()).EndLine();
        if (const ZUVFeature* const father = feature.GetProvisionalFather()) {
            _writer.Indent().Word("father").Hexadecimal(father->GetId()).EndLine();
        }
        for (const auto& [key, value] : feature.GetAttributes().Entries()) {
            if (key->IsDynamic()) {
                _writer.Indent().Word("dynamic").Text(key->GetName()).Word(ZUVAttrKindName(key->GetKind()));
            } else {
                _writer.Indent().Word("set").Word(key->GetName());
            }
            std::visit([this](const auto& held) { WriteValue(held); }, value);
            _writer.EndLine();
        }
    }

    void WriteValue(std::monostate) {}
    void WriteValue(const ZUVUnicodeString& text) { _writer.Text(text); }
    void WriteValue(int value) { _writer.Integer(value); }
    void WriteValue(double value) { _writer.Real(value); }
    void WriteValue(bool value) { _writer.Word(value ? "true" : "false"); }

    void WriteValue(const ZUVChildList& children) {
        for (std::size_t i = 0; i < children.size(); ++i) _writer.Hexadecimal(children[i].GetId());
    }

    void WriteValue(const ZUVLink& link) {
        _writer.Word("to");
        if (link.target.document == _document.GetId()) {
            _writer.Word(".");
        } else {
            _writer.Text(link.target.document);
        }
        _writer.Text(link.target.container).Text(link.target.identifier);
        if (!link.IsUniversal()) return;
        _writer.Word("via").Text(link.representation);
        WriteValue(link.path);
    }

    template <class T>
    void WriteValue(const std::vector<T>& members) {
        for (const T& member : members) WriteValue(member);
    }

    const ZUVDocument& _document;
    ZUVTextWriter _writer;
    const ZUVFeatureCatalog* _catalog = nullptr;
};

/// One value, or for a list attribute all those on the rest of the line.
ZUVAttrValue ReadOneOrList(ZUVTextReader& reader, const ZUVISpecAttrKey& key, const auto& readOne) {
    if (!key.IsList()) return readOne();
    std::vector<decltype(readOne())> members;
    while (!reader.AtLineEnd()) members.push_back(readOne());
    return members;
}

}  // namespace

HRESULT ZUVWriteDocument(const ZUVDocument& document, std::string& text) {
    return document.IsNull() ? E_ACCESSDENIED : DocumentWriter(document).Write(text);
}

void ZUVDocumentReader::Read() {
    _reader.ReadHeader(kDocumentFormat, kDocumentVersion);
    if (!_reader.NextRecord() || !_reader.Accept("document") || _reader.Text() != _document.GetId()) {
        _reader.Refuse("the file does not hold the expected document");
    }
    while (_reader.NextRecord()) {
        const std::string_view word = _reader.Word();
        if (word == "set") {
            ReadDeclaredAttribute();
        } else if (word == "feature") {
            ReadFeature();
        } else if (word == "dynamic") {
            ReadDynamicAttribute();
        } else if (word == "father") {
            _mentions.push_back({&CurrentFeature(), nullptr, _reader.Hexadecimal(), _reader.GetLine()});
        } else if (word == "catalog") {
            ReadCatalog();
        } else if (word == "container") {
            ReadContainer();
        } else if (word == "stream") {
            ReadStream();
        } else {
            _reader.Refuse("the line is of no known kind");
        }
    }
    BuildTrees();
    RefuseCycles();
}

void ZUVDocumentReader::ReadContainer() {
    const ZUVString name = _reader.Text();
    const ZUVString lateType = _reader.Text();
    const ZUVString superType = _reader.Text();
    _container = _document.AddContainer(name, lateType, superType).Get();
    if (!_container) _reader.Refuse("the container's name is in use, or its types are no container types");
    _featureContainer = ZUVCast<ZUVFeatCont>(_container);
    _feature = nullptr;
}

void ZUVDocumentReader::ReadStream() {
    if (!_container) _reader.Refuse("a stream stands outside any container");
    // No container reads its bytes back: it is only told that they were loaded.
    _reader.Text();
}

void ZUVDocumentReader::ReadCatalog() {
    const ZUVString name = _reader.Text();
    _catalog = ZUVFeatureCatalog::Open(name);
    if (!_catalog) _reader.Refuse("the feature catalog " + name.Bytes() + " is not available");
}

void ZUVDocumentReader::ReadFeature() {
    if (!_featureContainer || !_catalog) _reader.Refuse("a feature stands before its container or its catalog");
    const std::uint64_t id = _reader.Hexadecimal();
    const ZUVFeatureType* const type = _catalog->FindType(_reader.Word());
    if (!type) _reader.Refuse("the catalog has no such feature type");
    _feature = ZUVFeature::Restore(*type, _reader.Text(), *_featureContainer, id);
    if (!_feature) _reader.Refuse("the feature's identifier is in use");
    _records.push_back({_feature, _reader.GetLine()});
}

ZUVFeature& ZUVDocumentReader::CurrentFeature() const {
    if (!_feature) _reader.Refuse("the line belongs to no feature");
    return *_feature;
}

void ZUVDocumentReader::ReadDeclaredAttribute() {
    ZUVFeature& feature = CurrentFeature();
    const ZUVISpecAttrKey* const key = feature.GetType().FindKey(_reader.Word());
    if (!key) _reader.Refuse("the feature's type has no such attribute");
    if (feature.IsSet(key)) _reader.Refuse("the attribute is set twice");
    if (key->GetKind() != ZUVAttrKind::Owning) {
        feature.RestoreValue(key, ReadValue(*key));
        return;
    }
    do {
        _mentions.push_back({&feature, key, _reader.Hexadecimal(), _reader.GetLine()});
    } while (!_reader.AtLineEnd());
}

void ZUVDocumentReader::ReadDynamicAttribute() {
    ZUVFeature& feature = CurrentFeature();
    const ZUVString name = _reader.Text();
    if (name.empty() || feature.GetAttrKey(name)) _reader.Refuse("the attribute's name is empty or in use");
    ZUVAttrKind kind{};
    if (!ZUVParseAttrKind(_reader.Word(), kind) || !ZUVIsPlainAttrKind(kind)) {
        _reader.Refuse("a dynamic attribute cannot be of that kind");
    }
    const ZUVISpecAttrKey& key = ZUVISpecAttrKey::Dynamic(name, kind);
    feature.RestoreValue(&key, _reader.AtLineEnd() ? ZUVAttrValue() : ReadValue(key));
}

ZUVAttrValue ZUVDocumentReader::ReadValue(const ZUVISpecAttrKey& key) {
    switch (key.GetKind()) {
        case ZUVAttrKind::Text: return ReadOneOrList(_reader, key, [&] { return _reader.Text(); });
        case ZUVAttrKind::Integer: return ReadOneOrList(_reader, key, [&] { return _reader.Integer(); });
        case ZUVAttrKind::Real: return ReadOneOrList(_reader, key, [&] { return _reader.Real(); });
        case ZUVAttrKind::Boolean:
            if (_reader.Accept("true")) return true;
            _reader.Expect("false");
            return false;
        default:
            ZUVLinkList links;
            do {
                links.push_back(ReadLink());
            } while (key.IsList() && !_reader.AtLineEnd());
            return links;
    }
}

ZUVLink ZUVDocumentReader::ReadLink() {
    _reader.Expect("to");
    ZUVLink link;
    link.target.document = _reader.Accept(".") ? _document.GetId() : _reader.Text();
    link.target.container = _reader.Text();
    link.target.identifier = _reader.Text();
    if (_reader.Accept("via")) {
        link.representation = _reader.Text();
        while (_reader.AtText()) link.path.push_back(_reader.Text());
    }
    return link;
}

void ZUVDocumentReader::BuildTrees() const {
    for (const auto& [feature, key, otherId, line] : _mentions) {
        ZUVFeature* const other = _document.FindFeature(otherId);
        if (!other) ZUVTextReader::RefuseAt(line, "the document has no feature of that identifier");
        ZUVFeature& father = key ? *feature : *other;
        ZUVFeature& child = key ? *other : *feature;
        if (child.GetFather()) ZUVTextReader::RefuseAt(line, "a feature has two fathers");
        if (key && !key->IsList() && father.IsSet(key)) ZUVTextReader::RefuseAt(line, "the attribute is no list");
        child.RestoreFather(father, key);
    }
}

void ZUVDocumentReader::RefuseCycles() const {
    // Climbs from each feature until it meets one that was passed before: on this very climb, that closes a cycle.
    // The features were made in a row, so their tags give their records.
    std::vector<const Record*> passedBy(_records.size());
    for (const Record& start : _records) {
        for (const ZUVFeature* feature = start.feature; feature; feature = ZUVFeature::Of(feature->GetFather())) {
            const std::size_t index = feature->GetTag() - _records.front().feature->GetTag();
            if (passedBy[index] == &start) ZUVTextReader::RefuseAt(_records[index].line, "the feature owns itself");
            if (passedBy[index]) break;
            passedBy[index] = &start;
        }
    }
}
