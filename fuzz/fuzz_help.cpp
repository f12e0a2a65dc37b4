// The help file: every topic's title and text.
#include "core/settings_files.h"
#include "fuzz/fuzz_support.h"
#include "records/game_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::setUp();
    kvfuzz::putFile("help", data, size);
    for (help_state = -1; help_state < 48; ++help_state) {
        (void)getHelpTitle();
        (void)getHelpText();
    }
    help_state = 0;
    return 0;
}
