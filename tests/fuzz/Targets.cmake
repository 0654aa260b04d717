# The fuzz targets, one per reader of outside bytes: "name|source|libraries;…|definitions;…". The libFuzzer build
# (tests/fuzz/CMakeLists.txt) makes a program of each; the normal build replays their seed and regression inputs
# through the same entry points (tests/CMakeLists.txt).
set(TESSALY_FUZZ_TARGETS
  "fuzz_datafile_rt|DataFileFuzz.cpp||FUZZ_TAG=\"RT\""
  "fuzz_datafile_rw|DataFileFuzz.cpp||FUZZ_TAG=\"RW\""
  "fuzz_datafile_rq|DataFileFuzz.cpp||FUZZ_TAG=\"RQ\""
  "fuzz_datafile_sp|DataFileFuzz.cpp||FUZZ_TAG=\"SP\""
  "fuzz_datafile_vo|DataFileFuzz.cpp||FUZZ_TAG=\"VO\""
  "fuzz_question_file|QuestionFileFuzz.cpp|drills|"
  "fuzz_progress|ProgressFuzz.cpp||"
  "fuzz_settings|SettingsFuzz.cpp|shell|"
  "fuzz_text_file|TextFileFuzz.cpp||"
  "fuzz_number_list|NumberListFuzz.cpp|tools|"
  "fuzz_sentence_timings|SentenceTimingFuzz.cpp||"
  "fuzz_dialog_file|DialogFileFuzz.cpp||"
  "fuzz_stroke_file|StrokeFileFuzz.cpp|tools|"
  "fuzz_chat_history|ChatHistoryFuzz.cpp|tools|"
  "fuzz_chat_datagram|ChatDatagramFuzz.cpp|tools|")

# Splits one entry into NAME, SOURCE, LIBRARIES and DEFINITIONS in the caller's scope.
macro(tessaly_fuzz_target_fields entry)
  string(REPLACE "|" ";" _fields "${entry}")
  list(GET _fields 0 NAME)
  list(GET _fields 1 SOURCE)
  list(GET _fields 2 LIBRARIES)
  list(GET _fields 3 DEFINITIONS)
  string(REPLACE "," ";" LIBRARIES "${LIBRARIES}")
  string(REPLACE "," ";" DEFINITIONS "${DEFINITIONS}")
endmacro()
