// The file of the product structure has a record for each component, in creation order. After its word, a record gives
// the component's serial number, name and title:
//
//     next <serial>
//     product ... <resource code>
//     library ...
//     simulation ... [<product>]
//     instance ... <father> <reference>
//     representation ... <owner> "discipline" "usage" <instance of the context path>...
//     attachment ... <representation>
//
// The content of a representation lies beside it, in a file named after its identifier.

#include "host/base/ZUVSystem.h"
#include "host/feature/storage/ZUVTextFormat.h"
#include "host/plm/ZUVProductStructure.h"

namespace {

using ReferenceKind = ZUVPLMReference::Kind;

constexpr std::string_view kStructureFormat = "ZUVProductStructure";
constexpr int kStructureVersion = 1;

ZUVUnicodeString StructureFileIn(const ZUVUnicodeString& folder) { return folder + "/Product.structure"; }

// Save and Open both build the path here, so the content is found again only if the identifier
// read back is the same.
ZUVUnicodeString RepresentationFileIn(const ZUVUnicodeString& folder, const ZUVPLMRepReference& representation) {
    return folder + "/" + representation.GetIdentifier() + ".rep";
}

ZUVPLMSerial SerialOf(const ZUVPLMComponent_var& component) { return component->GetIdentity().serial; }

// Writes one line for a component, trying its possible types in turn; a handle of the wrong type
// comes out empty. The fields must keep the order in which ReadComponent takes them. Whatever
// matches no earlier branch is written as an attachment, so a new type of component needs a branch
// before the last.
void WriteComponent(const ZUVPLMComponent_var& component, ZUVTextWriter& writer) {
    const auto begin = [&](std::string_view word) -> ZUVTextWriter& {
        const ZUVPLMIdentity& identity = component->GetIdentity();
        return writer.Word(word).Hexadecimal(identity.serial).Text(identity.name).Text(identity.title);
    };
    if (const ZUVPLMReference_var reference = component) {
        switch (reference->GetKind()) {
            case ReferenceKind::Product: begin("product").Integer(reference->GetResourceCode()); break;
            case ReferenceKind::Library: begin("library"); break;
            case ReferenceKind::Simulation: begin("simulation"); break;
        }
        if (const auto& product = reference->GetSimulatedProduct()) writer.Hexadecimal(SerialOf(product));
    } else if (const ZUVPLMInstance_var instance = component) {
        begin("instance").Hexadecimal(SerialOf(instance->GetFather())).Hexadecimal(SerialOf(instance->GetReference()));
    } else if (const ZUVPLMRepReference_var representation = component) {
        const ZUVPLMRepRole& role = representation->GetRole();
        begin("representation").Hexadecimal(SerialOf(representation->GetOwner()));
        writer.Text(role.discipline).Text(role.usage);
        // The path comes last because its length is not written: the reader takes serial numbers
        // until the line ends.
        for (const ZUVPLMSerial serial : role.contextPath) writer.Hexadecimal(serial);
    } else {
        begin("attachment").Hexadecimal(SerialOf(ZUVPLMRepInstance_var(component)->GetRepresentation()));
    }
    writer.EndLine();
}

// Fills in the error and gives the failure code in one step, so that callers can return the call
// itself.
HRESULT RefuseWholeFile(const ZUVUnicodeString& path, std::string_view reason, ZUVFileError& error) {
    error = {.file = path, .reason = reason};
    return E_FAIL;
}

HRESULT WriteWholeFile(const ZUVUnicodeString& path, std::string_view content, ZUVFileError& error) {
    return SUCCEEDED(ZUVReplaceFile(path, content)) ? S_OK : RefuseWholeFile(path, "cannot be written", error);
}

}  // namespace

/// Rebuilds the components of a file, refusing whatever the structure's own edits could not have made.
class ZUVProductStructureReader {
public:
    ZUVProductStructureReader(ZUVProductStructure& structure, ZUVTextReader& reader)
        : _structure(structure), _reader(reader) {}

    // Reads the records in a single pass, adding each component as it goes. References can
    // therefore only point backwards, which holds for what Save writes, since a component is
    // created after those it refers to.
    void Read() {
        _reader.ReadHeader(kStructureFormat, kStructureVersion);
        if (!_reader.NextRecord()) _reader.Refuse("the next serial number is missing");
        _reader.Expect("next");
        // Set before the first component, because ReadComponent checks every serial number against
        // it.
        _structure._nextSerial = _reader.Hexadecimal();
        while (_reader.NextRecord()) ReadComponent();
        // This has to wait for the end of the file, as an attachment comes later than its
        // representation. Together with the refusal of a second attachment it ensures that each
        // representation has exactly one.
        for (const ZUVPLMRepReference_var& representation : _structure.List<ZUVPLMRepReference>()) {
            if (!representation->GetInstance()) _reader.Refuse("a representation is not attached");
        }
    }

private:
    // Components go in through Add and not Create, so they keep their serial numbers from the
    // file, and no creation is recorded for undo or sent to listeners.
    void ReadComponent() {
        const std::string_view word = _reader.Word();
        // The braces matter: they evaluate the reads from left to right, in the order of the
        // fields, which the arguments of an ordinary call would not guarantee.
        ZUVPLMIdentity identity{_reader.Hexadecimal(), _reader.Text(), _reader.Text()};
        // Serial numbers must rise and stay below the next one. With next at 5, the records 1, 2,
        // 4 pass, the gap being a removed component, while a second 4 or a 5 is refused. A
        // duplicate would otherwise be dropped silently by the emplace in Add.
        if (identity.serial <= _lastSerial || identity.serial >= _structure._nextSerial) {
            _reader.Refuse("the serial number is out of order");
        }
        _lastSerial = identity.serial;

        if (word == "product") {
            _structure.Add<ZUVPLMReference>(std::move(identity), ReferenceKind::Product, _reader.Integer(), nullptr);
        } else if (word == "library") {
            _structure.Add<ZUVPLMReference>(std::move(identity), ReferenceKind::Library, 0, nullptr);
        } else if (word == "simulation") {
            // The product is optional, and only the end of the line tells that it is absent.
            const ZUVPLMReference_var product = _reader.AtLineEnd() ? nullptr : ReadEarlier<ZUVPLMReference>();
            _structure.Add<ZUVPLMReference>(std::move(identity), ReferenceKind::Simulation, 0, product);
        } else if (word == "instance") {
            ReadInstance(std::move(identity));
        } else if (word == "representation") {
            ReadRepresentation(std::move(identity));
        } else if (word == "attachment") {
            const auto representation = ReadEarlier<ZUVPLMRepReference>();
            if (representation->GetInstance()) _reader.Refuse("the representation is attached already");
            _structure.Add<ZUVPLMRepInstance>(std::move(identity), representation);
        } else {
            _reader.Refuse("unknown kind of component");
        }
    }

    void ReadInstance(ZUVPLMIdentity identity) {
        const auto father = ReadEarlier<ZUVPLMReference>();
        const auto child = ReadEarlier<ZUVPLMReference>();
        // The same test as in CreateInstance, so a file cannot bring in a cycle either. It works
        // record by record because the earlier instances are already in place when Contains looks.
        if (!ZUVProductStructure::CanPlace(father, child)) _reader.Refuse("the product cannot be placed there");
        _structure.Add<ZUVPLMInstance>(std::move(identity), father, child);
    }

    void ReadRepresentation(ZUVPLMIdentity identity) {
        // The owner may be a reference of any kind, as in CreateRepresentation.
        const auto owner = ReadEarlier<ZUVPLMReference>();
        // Braces again keep the two reads in order, discipline before usage.
        ZUVPLMRepRole role{_reader.Text(), _reader.Text()};
        // The path may name instances that were removed.
        while (!_reader.AtLineEnd()) role.contextPath.push_back(_reader.Hexadecimal());
        _structure.Add<ZUVPLMRepReference>(std::move(identity), owner, std::move(role));
    }

    template <class T>
    ZUVHandle<T> ReadEarlier() {
        // One test covers two failures: an unknown serial number and a component of another type
        // both give an empty handle. Callers use the result unchecked, so they count on Refuse not
        // returning.
        const ZUVHandle<T> component = _structure.Find(_reader.Hexadecimal());
        if (!component) _reader.Refuse("no earlier component of the right kind has that serial number");
        return component;
    }

    ZUVProductStructure& _structure;
    ZUVTextReader& _reader;
    // Starting at 0 makes 0 itself an invalid serial number, which FindComponent depends on.
    ZUVPLMSerial _lastSerial = 0;
};

// Writes the structure file only after all representation files have succeeded. A failure on the
// way returns at once and leaves the structure file as it was, though the representation files
// already written stay.
HRESULT ZUVProductStructure::Save(const ZUVUnicodeString& folder, ZUVFileError& error) const {
    if (FAILED(ZUVCreateFolder(folder))) return RefuseWholeFile(folder, "cannot be made a folder", error);
    for (const ZUVPLMRepReference_var& representation : List<ZUVPLMRepReference>()) {
        const ZUVUnicodeString path = RepresentationFileIn(folder, *representation);
        std::string text;
        if (FAILED(representation->GetStoredText(text))) return RefuseWholeFile(path, "cannot be stored", error);
        RETURN_IF_FAILED(WriteWholeFile(path, text, error));
    }

    ZUVTextWriter writer;
    writer.Header(kStructureFormat, kStructureVersion);
    // The counter is saved because the highest serial number in the file may be lower, when the
    // newest components were removed. Reusing such a number would let a context path that names a
    // removed instance point to a different component.
    writer.Word("next").Hexadecimal(_nextSerial).EndLine();
    for (const ZUVPLMComponent_var& component : List<ZUVPLMComponent>()) WriteComponent(component, writer);
    return WriteWholeFile(StructureFileIn(folder), writer.Finish(), error);
}

HRESULT ZUVProductStructure::Open(const ZUVUnicodeString& folder, ZUVFileError& error) {
    // Returns before the clean-up below, so a refused call leaves the components already in the
    // session alone.
    if (!_components.empty()) return RefuseWholeFile(folder, "the session is not empty", error);

    const auto readFiles = [&] {
        // The structure comes first, since the paths of the other files are made from the
        // representations it creates.
        RETURN_IF_FAILED(ZUVTextReader::ParseFile(StructureFileIn(folder), error, [this](ZUVTextReader& reader) {
            ZUVProductStructureReader(*this, reader).Read();
        }));
        for (const ZUVPLMRepReference_var& representation : List<ZUVPLMRepReference>()) {
            const ZUVUnicodeString path = RepresentationFileIn(folder, *representation);
            std::string text;
            // All content is read now, so a missing file fails the whole Open and not a later
            // load.
            if (FAILED(ZUVReadFile(path, text))) return RefuseWholeFile(path, "cannot be read", error);
            representation->SetStoredText(path, std::move(text));
        }
        return S_OK;
    };
    const HRESULT result = readFiles();
    // Drops what was added before the failure and sets the serial counter back to 1, so that Open
    // can be tried again.
    if (FAILED(result)) Clear();
    return result;
}
