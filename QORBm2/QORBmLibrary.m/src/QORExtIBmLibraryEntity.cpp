#include "library/QORExtIBmLibraryEntity.h"

#include "interfaces/workspace/QORIBmLibrary.h"

HRESULT QORExtIBmLibraryEntity::CanBeRemoved(bool& removable) {
    removable = false;
    return S_OK;
}

HRESULT QORExtIBmLibraryEntity::CanBeExtracted(bool& extractable) { return CanBeRemoved(extractable); }

HRESULT QORExtIBmLibraryEntity::CanBeEdited(bool& editable) {
    editable = true;
    return S_OK;
}

HRESULT QORExtIBmLibraryEntity::GetOwningLibrary(QORIBmLibrary_var& library) {
    library = this;
    return S_OK;
}
