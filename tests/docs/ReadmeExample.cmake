# The README shows the first example and what it prints: both must be those of the tree, word for word.
foreach(shown IN ITEMS SOURCE EXPECTED)
  file(READ ${${shown}} text)
  file(READ ${README} readme)
  string(FIND "${readme}" "${text}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${README} does not show ${${shown}} as it stands")
  endif()
endforeach()
