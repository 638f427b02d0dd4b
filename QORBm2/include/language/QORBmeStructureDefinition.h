#pragma once

#include "QORBm2Export.h"
#include "host/base/ZUVUnicodeString.h"

class QORBmeAccessorItemDefinition;
class QORBmValue_any;
struct QORBmPosition;

/// Describes a structured type, and keeps its values in the flat buffers that the simulation runtime shares.
///
/// Values, item definitions and items are all numbered from 1. A buffer holds strings as numbers of the string
/// repository, so whatever reads or writes a whole value needs a handle on it to be alive.
class QORBM2_EXPORT QORBmeStructureDefinition {
public:
    /// The structure of a type mask or of its arrays; null when it has none.
    static const QORBmeStructureDefinition* GetDefinition(unsigned type);

    /// The number of named items; an array is one of them.
    virtual int GetDefinitionsCount() const = 0;
    /// Null when there is no such named item.
    virtual const QORBmeAccessorItemDefinition* GetItemDefinition(int number) const = 0;
    /// Writes the first value of a buffer.
    virtual void SetDefaultValue(void* values) const = 0;
    /// Writes the items of an any-value, which must have exactly `count` of this type.
    virtual void SetValuesFromAny(const QORBmValue_any& any, unsigned count, void* values) const = 0;

    /// The number of scalar items in one value.
    virtual int GetItemsCount() const = 0;
    virtual bool IsIntegerItem(int item) const = 0;
    /// `itemValue` points to an `int` for an integer item, else to a `double`.
    virtual void SetItemValue(void* values, unsigned valueNumber, int item, const void* itemValue) const = 0;
    virtual int GetIntegerItemValue(const void* values, unsigned valueNumber, int item) const = 0;
    virtual double GetRealItemValue(const void* values, unsigned valueNumber, int item) const = 0;

    /// A buffer for `FreeValues` to free; null when the runtime has no layout for the configured structure.
    virtual void* AllocateValues(unsigned count) const = 0;
    /// Allocates a buffer and copies values into it.
    virtual void DuplicateValues(void*& copy, const void* values, unsigned count) const = 0;
    virtual void FreeValues(void* values) const = 0;
    /// A real that is not a number equals nothing.
    virtual bool AreValuesEqual(const void* first, const void* second, unsigned count) const = 0;

    /// Appends the Modelica literal of a value.
    virtual void GenerateModelicaValue(const void* values, unsigned valueNumber, ZUVUnicodeString& text) const = 0;
    /// Replaces the text with the declaration of the Modelica record.
    virtual void GenerateModelicaTypeDeclaration(ZUVUnicodeString& text) const = 0;

    virtual ~QORBmeStructureDefinition() = default;
};

/// The structure of robot positions.
class QORBM2_EXPORT QORBmePositionDefinition : public QORBmeStructureDefinition {
public:
    static const QORBmePositionDefinition* GetPositionDefinition();

    /// Writes the first value of a buffer.
    virtual void SetCartesianValue(double x, double y, double z, double w, double p, double r, void* values) const = 0;
    /// Joints that the buffer has no room for are dropped.
    virtual void SetPositionValue(const QORBmPosition& position, void* values, unsigned valueNumber) const = 0;
    virtual void GetPositionValue(QORBmPosition& position, const void* values, unsigned valueNumber) const = 0;
};
