#pragma once

/// How a model display path is written.
struct QORBmModelDisplayPathOptions {
    bool entityFirst = true;       ///< From the entity upwards; else from the root downwards.
    bool includeRoot = true;       ///< Whether the behaviour or scenario is named.
    bool includeTypeTags = false;  ///< Whether each name comes with its tag, such as "{VAR}".
};
