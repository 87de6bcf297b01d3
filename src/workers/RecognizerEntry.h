#pragma once

// The worker entry point of the handwriting recogniser. The packaged module file "workers/vecl.swf" and
// the data resource vecl_dat hold exactly this name (the latter lzma-compressed); WorkerDomain::createWorker
// takes it to find the entry compiled into the program.
inline constexpr const char* RECOGNIZER_ENTRY_NAME = "vecl";
