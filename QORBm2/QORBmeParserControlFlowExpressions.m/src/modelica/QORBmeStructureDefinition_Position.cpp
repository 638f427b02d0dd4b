/*
 * Describes robot positions to the expression language and converts them between `QORBmPosition`
 * objects, flat buffers and Modelica text. One table of named items sets the item numbers, their
 * kinds and their offsets, and the record declaration has to list its fields in that same order.
 * Every access to a buffer goes through `Read` or `Write`, and both rely on `OffsetOf` to check
 * the item's number and kind and to find its bytes. Names travel as numbers of the shared string
 * repository, so it must exist whenever a position is stored or turned back into text. The number
 * of joints is read once, when the single definition is built, and fixes the size of a value from
 * then on.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

#include "interfaces/support/QORBmActivation.h"
#include "interfaces/support/QORBmPosition.h"
#include "interfaces/support/QORBmValue_any.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeGrammarCatalog.h"
#include "language/QORBmeMcaConverter.h"
#include "language/QORBmeStringRepository.h"
#include "language/QORBmeStructureDefinition.h"
#include "modelica/QORBmeStringValue.h"
#include "shared/QORBmeInvariant.h"

namespace {

// What an item holds in a buffer: the first two kinds take an `int`, the last a `double`.
enum class ItemKind {
    Name,  ///< A string, held as its number in the string repository.
    Integer,
    Real,
};

// The accessor serves twice: to look up the definition in the grammar catalogue, and as the
// argument name in generated Modelica text.
struct PositionItem {
    const char* accessor;
    ItemKind kind;
};

/// The named items, in the order of their numbers. The last is the first joint, which the other joints follow.
constexpr PositionItem kPositionItems[] = {
    {"type", ItemKind::Name},      {"x", ItemKind::Real},     {"y", ItemKind::Real},      {"z", ItemKind::Real},
    {"w", ItemKind::Real},         {"p", ItemKind::Real},     {"r", ItemKind::Real},      {"refframe", ItemKind::Name},
    {"config", ItemKind::Integer}, {"t1", ItemKind::Integer}, {"t2", ItemKind::Integer},  {"t3", ItemKind::Integer},
    {"t4", ItemKind::Integer},     {"t5", ItemKind::Integer}, {"t6", ItemKind::Integer},  {"t7", ItemKind::Integer},
    {"t8", ItemKind::Integer},     {"t9", ItemKind::Integer}, {"t10", ItemKind::Integer}, {"redundant", ItemKind::Real},
    {"size", ItemKind::Integer},   {"j", ItemKind::Real},
};
constexpr int kNamedItemCount = std::ssize(kPositionItems);
// Item numbers start at 1, so the last named item, "j", has the number 22, equal to the count.
// Further joints are 23, 24 and so on, without entries in the table.
constexpr int kFirstJointItem = kNamedItemCount;
// Item 21, "size", just before the joints: how many of the joint slots are in use.
constexpr int kJointCountItem = kFirstJointItem - 1;

/// Where each named item lies in a value. The simulation runtime reads values as a C structure.
constexpr auto kPositionItemOffsets = [] {
    std::array<std::size_t, kNamedItemCount> offsets{};
    std::size_t end = 0;
    for (int i = 0; i < kNamedItemCount; ++i) {
        const std::size_t size = kPositionItems[i].kind == ItemKind::Real ? sizeof(double) : sizeof(int);
        // Rounds the end of the previous item up to a multiple of this item's size, as a C
        // compiler aligns it. "type" ends at 4, so "x" starts at (4 + 7) / 8 * 8 = 8; "refframe"
        // and "config" then share the eight bytes from 56 to 63.
        offsets[i] = (end + size - 1) / size * size;
        end = offsets[i] + size;
    }
    return offsets;
}();
// "size" lies at 112 and ends at 116, which rounds up to 120 for the first joint. An item added,
// removed or changed in kind so that this start moves stops the build here.
static_assert(kPositionItemOffsets.back() == 120);

// The fields must keep the order and kinds of `kPositionItems`, with names declared as Integer
// because only their numbers are stored. The joints and the closing line are added by
// `GenerateModelicaTypeDeclaration`.
constexpr std::string_view kPositionRecordHead =
    "record KORVEN_Position Integer Type; Real X; Real Y; Real Z; Real Yaw; Real Pitch; Real Roll; Integer RefFrame; "
    "Integer Config; Integer T1;  Integer T2;  Integer T3; Integer T4; Integer T5;  Integer T6;  Integer T7; "
    "Integer T8;  Integer T9; Integer T10; Real Redundant; Integer AuxjSize; ";

// Does not create the repository. It is held only weakly behind this call, so some handle must
// keep it alive while names are read or written.
QORBmeStringSharedRepository& PositionNames() {
    QORBmeStringSharedRepository* const repository = QORBmeStringRepository::GetSharedRepository();
    QOR_ASSERT_AS("pRepo", repository);
    return *repository;
}

/// Calls a function with the item number and the field of everything in a position but its joints.
void ForEachPositionField(auto& position, auto function) {
    // Counts along with `kPositionItems`, so the calls must follow the table's order. The turns
    // take the numbers from 10 to 19, which requires exactly ten of them for the redundancy to
    // land on 20.
    int item = 0;
    function(++item, position.type);
    for (auto* real : {&position.x, &position.y, &position.z, &position.w, &position.p, &position.r}) {
        function(++item, *real);
    }
    function(++item, position.referenceFrame);
    function(++item, position.configuration);
    for (auto& turn : position.turns) function(++item, turn);
    function(++item, position.redundancy);
}

// Overloaded on the type, so that generic code over the fields picks the integer or the real
// notation without testing the item's kind.
ZUVUnicodeString PositionItemText(int value) {
    ZUVUnicodeString text;
    QORBmeConvertHelper::ConvertModelicaIntegerAsString(value, text);
    return text;
}

ZUVUnicodeString PositionItemText(double value) {
    ZUVUnicodeString text;
    QORBmeConvertHelper::ConvertModelicaDoubleAsString(value, text);
    return text;
}

// Works on untyped buffers that hold values back to back. Values and items are both numbered from
// 1.
class QORBmeStructureDefinition_Position final : public QORBmePositionDefinition {
public:
    QORBmeStructureDefinition_Position() {
        for (int i = 0; i < kNamedItemCount; ++i) {
            const auto* accessor = QORBmeGrammarCatalog::GetCatalog().GetAccessorDefinition(kPositionItems[i].accessor);
            // The definitions stay owned by the catalogue. At the first accessor that is missing
            // or is not an item accessor the loop ends, and the entries after it stay null.
            _definitions[i] = accessor ? accessor->IsItemAccessor() : nullptr;
            if (!_definitions[i]) {
                ZUV_SOFT_ASSERTION();
                break;
            }
        }
    }

    int GetDefinitionsCount() const override { return kNamedItemCount; }

    // Knows the named items only: a number above 22, though valid for a joint in a buffer, gives a
    // soft assertion and null.
    const QORBmeAccessorItemDefinition* GetItemDefinition(int number) const override {
        if (number >= 1 && number <= kNamedItemCount) return _definitions[number - 1];
        ZUV_SOFT_ASSERTION();
        return nullptr;
    }

    // Single items

    int GetItemsCount() const override { return kJointCountItem + _maxJoints; }

    // True for names too, as they are stored as numbers. Joints after the first lie beyond the
    // table and count as real; so does a number out of range, which is left for `OffsetOf` to
    // catch.
    bool IsIntegerItem(int item) const override {
        return item >= 1 && item <= kNamedItemCount && kPositionItems[item - 1].kind != ItemKind::Real;
    }

    // The caller must pass a pointer to an `int` for an integer or a name, where it is the
    // repository number, and to a `double` for anything else. Nothing here can check what it
    // points to.
    void SetItemValue(void* values, unsigned valueNumber, int item, const void* itemValue) const override {
        if (IsIntegerItem(item)) {
            Write(values, valueNumber, item, *static_cast<const int*>(itemValue));
        } else {
            Write(values, valueNumber, item, *static_cast<const double*>(itemValue));
        }
    }

    int GetIntegerItemValue(const void* values, unsigned valueNumber, int item) const override {
        return Read<int>(values, valueNumber, item);
    }

    double GetRealItemValue(const void* values, unsigned valueNumber, int item) const override {
        return Read<double>(values, valueNumber, item);
    }

    // Buffers

    void* AllocateValues(unsigned count) const override {
        // The bytes are zeroed, but that is not a default position: repository numbers start at 1,
        // so a name left at 0 reads back as "?". Null when the joint count has no runtime layout.
        return HasRuntimeLayout() ? new std::byte[count * ValueSize()]() : nullptr;
    }

    // The copy belongs to the caller, who releases it with `FreeValues`. Whatever `copy` pointed
    // to before is overwritten, not released.
    void DuplicateValues(void*& copy, const void* values, unsigned count) const override {
        QOR_ASSERT_AS("0", HasRuntimeLayout());
        copy = AllocateValues(count);
        std::copy_n(static_cast<const std::byte*>(values), count * ValueSize(), static_cast<std::byte*>(copy));
    }

    // Accepts null whatever the layout. Other pointers must come from `AllocateValues` or
    // `DuplicateValues`, since the array form of delete has to match their allocation.
    void FreeValues(void* values) const override {
        QOR_ASSERT_AS("0", !values || HasRuntimeLayout());
        delete[] static_cast<std::byte*>(values);
    }

    bool AreValuesEqual(const void* first, const void* second, unsigned count) const override {
        QOR_ASSERT_AS("iFirst", first);
        QOR_ASSERT_AS("iSecond", second);
        for (unsigned number = 1; number <= count; ++number) {
            for (int item = 1; item <= GetItemsCount(); ++item) {
                // Goes item by item rather than over raw bytes, so the padding after "type" and
                // "size" has no say. Names are equal when their repository numbers are. Joints
                // beyond "size" are compared as well, which is why `SetPositionValue` fills them
                // with zeros.
                if (ReadAsReal(first, number, item) != ReadAsReal(second, number, item)) return false;
            }
        }
        return true;
    }

    // Whole values

    void SetDefaultValue(void* values) const override { SetPositionValue({}, values, 1); }

    // Fills the first value of the buffer; fields other than these six take the defaults of
    // `QORBmPosition`.
    void SetCartesianValue(double x, double y, double z, double w, double p, double r, void* values) const override {
        SetPositionValue({x, y, z, w, p, r}, values, 1);
    }

    void SetValuesFromAny(const QORBmValue_any& any, unsigned count, void* values) const override {
        QOR_ASSERT_AS("size_any == size_output_values", any.GetSize() == count);
        QOR_ASSERT_AS("pPositions", any.GetPositions());
        // Values are filled from number 1 in the order of the list, so the buffer needs room for
        // as many as the list holds.
        for (unsigned number = 1; const QORBmPosition& position : *any.GetPositions()) {
            SetPositionValue(position, values, number++);
        }
    }

    void SetPositionValue(const QORBmPosition& position, void* values, unsigned valueNumber) const override {
        QOR_ASSERT_AS("iStructurePos > 0", valueNumber > 0);
        ForEachPositionField(position, [&]<class Field>(int item, const Field& field) {
            // `Write` takes its scalar type from the field, so numeric fields must be exactly
            // `int` or `double` to match the width of their slots.
            if constexpr (std::is_arithmetic_v<Field>) {
                Write(values, valueNumber, item, field);
            } else {
                // Registered as quoted text, so that backslashes in the name count as plain
                // characters and not as escapes.
                Write(values, valueNumber, item, PositionNames().GetQuotedTextIndex(field));
            }
        });

        // Joints beyond the maximum are dropped: with room for 32, a position with 40 stores 32
        // and says so in "size". The minimum is taken before the cast, so a huge count cannot
        // overflow the `int`.
        const int jointCount = static_cast<int>(std::min<std::size_t>(position.joints.size(), _maxJoints));
        Write(values, valueNumber, kJointCountItem, jointCount);
        // Writes every slot, used or not. With 3 joints and room for 32, the last 29 become 0.0,
        // so nothing of an earlier value remains in a reused buffer.
        for (int i = 0; i < _maxJoints; ++i) {
            Write(values, valueNumber, kFirstJointItem + i, i < jointCount ? position.joints[i] : 0.0);
        }
    }

    void GetPositionValue(QORBmPosition& position, const void* values, unsigned valueNumber) const override {
        ForEachPositionField(position, [&]<class Field>(int item, Field& field) {
            if constexpr (std::is_arithmetic_v<Field>) {
                field = Read<Field>(values, valueNumber, item);
            } else {
                bool notFound = false;
                // The flag is not looked at: a number that the repository never gave out turns
                // into the name "?".
                field = PositionNames().GetTextFromIndex(Read<int>(values, valueNumber, item), notFound);
            }
        });

        // A running model can assign anything to ".size".
        std::vector<double> joints(std::clamp(Read<int>(values, valueNumber, kJointCountItem), 0, _maxJoints));
        // The vector already has its clamped length, so a "size" of -1 reads no joint and one of
        // 100 reads no further than the maximum.
        for (int item = kFirstJointItem; double& joint : joints) joint = Read<double>(values, valueNumber, item++);
        position.set_joints(joints);
    }

    // Modelica

    void GenerateModelicaValue(const void* values, unsigned valueNumber, ZUVUnicodeString& text) const override {
        QORBmPosition position;
        GetPositionValue(position, values, valueNumber);

        // Appends to the text, giving "Position(type=…,x=…, … ,size=2,j={…,…})". Each item brings
        // its own trailing comma, so the joints have to come last.
        text += "Position(";
        const auto appendItem = [&]<class Field>(int item, const Field& value) {
            text += ZUVUnicodeString(kPositionItems[item - 1].accessor) + "=";
            if constexpr (std::is_arithmetic_v<Field>) {
                text += PositionItemText(value);
            } else {
                // A name that an expression wrote is known by its literal, escapes included: they are undone first.
                const int number = Read<int>(values, valueNumber, item);
                text += QORBmeMcaConverter::FromUserToMcaString(QORBmeStringValueFromIndex(PositionNames(), number));
            }
            text += ",";
        };
        ForEachPositionField(position, appendItem);
        // Written from the joints actually read, not from the stored "size", so that the count
        // always agrees with the list after it.
        appendItem(kJointCountItem, static_cast<int>(position.joints.size()));
        text += "j={";
        // The separator is empty for the first joint and a comma from then on. Without joints the
        // list is "j={}".
        for (std::string_view separator; const double joint : position.joints) {
            text += std::exchange(separator, ",");
            text += PositionItemText(joint);
        }
        text += "})";
    }

    void GenerateModelicaTypeDeclaration(ZUVUnicodeString& text) const override {
        // Replaces the text, unlike `GenerateModelicaValue`, which appends. The joints are
        // numbered from 0: with 32 of them, Auxj0 to Auxj31.
        text = kPositionRecordHead;
        for (int i = 0; i < _maxJoints; ++i) text += "Real Auxj" + std::to_string(i) + "; ";
        text += "end KORVEN_Position;";
    }

private:
    // Only these two joint counts get buffers; for others `AllocateValues` answers null, while the
    // item definitions and the type declaration still work.
    bool HasRuntimeLayout() const { return _maxJoints == 32 || _maxJoints == 64; }

    // The distance between values: 120 + 32 * 8 = 376 bytes, or 632 with 64 joints. Both are
    // multiples of 8, so doubles stay aligned in later values too.
    std::size_t ValueSize() const { return kPositionItemOffsets.back() + _maxJoints * sizeof(double); }

    /// Where an item, which must be a `Scalar`, lies in a buffer.
    template <class Scalar>
    std::size_t OffsetOf(const void* values, unsigned valueNumber, int item) const {
        QOR_ASSERT_AS("iStructures", values);
        QOR_ASSERT_AS("iStructurePos >= 1", valueNumber >= 1);
        // Also catches an item read or written as the wrong kind, which would take the wrong
        // number of bytes.
        QOR_ASSERT_AS("0", item >= 1 && item <= GetItemsCount() && IsIntegerItem(item) == std::is_integral_v<Scalar>);
        const int named = std::min(item, kFirstJointItem);
        // Items past the table extend from the first joint in steps of 8. With 32 joints, item 24
        // of value 2 lies at 376 + 120 + 2 * 8 = 512.
        return (valueNumber - 1) * ValueSize() + kPositionItemOffsets[named - 1] + (item - named) * sizeof(double);
    }

    template <class Scalar>
    Scalar Read(const void* values, unsigned valueNumber, int item) const {
        const std::size_t offset = OffsetOf<Scalar>(values, valueNumber, item);
        Scalar scalar;
        // Copied bytewise, as the buffer is untyped storage and holds no `int` or `double` objects
        // to refer to.
        std::memcpy(&scalar, static_cast<const std::byte*>(values) + offset, sizeof scalar);
        return scalar;
    }

    template <class Scalar>
    void Write(void* values, unsigned valueNumber, int item, Scalar scalar) const {
        const std::size_t offset = OffsetOf<Scalar>(values, valueNumber, item);
        std::memcpy(static_cast<std::byte*>(values) + offset, &scalar, sizeof scalar);
    }

    /// An item of either kind: a `double` holds every `int` exactly.
    double ReadAsReal(const void* values, unsigned valueNumber, int item) const {
        return IsIntegerItem(item) ? Read<int>(values, valueNumber, item) : Read<double>(values, valueNumber, item);
    }

    // Constant, because the size of a value depends on it: a change would misplace every item in
    // buffers already allocated. A negative setting counts as no joints.
    const int _maxJoints = std::max(QORBmActivation::GetPositionVariablesMaxJoints(), 0);
    std::array<const QORBmeAccessorItemDefinition*, kNamedItemCount> _definitions{};
};

}  // namespace

// Tests the position bit in the base type, so other bits set beside it do not matter. Types
// without it have no structure and give null.
const QORBmeStructureDefinition* QORBmeStructureDefinition::GetDefinition(unsigned type) {
    const bool isPosition = (BuildBaseTypeFromExpressionType(type) & ExpressionType::kPosition) != 0;
    return isPosition ? QORBmePositionDefinition::GetPositionDefinition() : nullptr;
}

const QORBmePositionDefinition* QORBmePositionDefinition::GetPositionDefinition() {
    // Built on the first call and shared by all callers, who must not delete it. The grammar
    // catalogue and the joint setting have to be ready by then, since neither is read again.
    static const QORBmeStructureDefinition_Position definition;
    return &definition;
}
