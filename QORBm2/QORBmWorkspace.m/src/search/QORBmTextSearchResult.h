/*
 * Holds what one match produced: the object, its paths, the tag of the field and the matching
 * text. The members are set once in the constructor and have no setters. The getters that return
 * references stay valid as long as the result lives, while the tag's display name is built on each
 * call.
 */
#pragma once

#include <utility>

#include "search/QORIBmTextSearchResult.h"

/// The result that the engine's candidates make.
class QORBmTextSearchResult final : public virtual QORIBmTextSearchResult {
public:
    // Arguments come by value and are moved in, so a caller that is done with its paths can hand
    // them over without a copy.
    QORBmTextSearchResult(ZUVBaseUnknown_var found, ZUVOmxList<ZUVBaseUnknown> modelPath, ZUVUnicodeString displayPath,
                          ZUVUnicodeString tag, ZUVUnicodeString text)
        : _found(std::move(found)),
          _modelPath(std::move(modelPath)),
          _displayPath(std::move(displayPath)),
          _tag(std::move(tag)),
          _text(std::move(text)) {}

    const ZUVBaseUnknown_var& GetFoundObject() const override { return _found; }
    const ZUVOmxList<ZUVBaseUnknown>& GetModelPath() const override { return _modelPath; }
    const ZUVUnicodeString& GetDisplayPath() const override { return _displayPath; }
    const ZUVUnicodeString& GetTag() const override { return _tag; }
    ZUVUnicodeString GetTagDisplayName() const override;
    const ZUVUnicodeString& GetMatchingText() const override { return _text; }

private:
    ZUVBaseUnknown_var _found;
    // Runs from the found object outwards to the root, the reverse of the display path.
    ZUVOmxList<ZUVBaseUnknown> _modelPath;
    ZUVUnicodeString _displayPath;
    ZUVUnicodeString _tag;
    ZUVUnicodeString _text;
};
