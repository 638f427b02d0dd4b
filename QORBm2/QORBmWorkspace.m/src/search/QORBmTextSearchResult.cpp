/*
 * Turns the tag of a result into the name shown to users, by looking it up in the message catalog.
 */
#include "search/QORBmTextSearchResult.h"

#include "host/base/ZUVMsgCatalog.h"
#include "host/component/ZUVRegistration.h"

ZUV_COMPONENT(QORBmTextSearchResult, "ZUVBaseUnknown", QORIBmTextSearchResult);

ZUVUnicodeString QORBmTextSearchResult::GetTagDisplayName() const {
    return ZUVMsgCatalog::BuildMessage("QORBmTextSearch", _tag);
}
