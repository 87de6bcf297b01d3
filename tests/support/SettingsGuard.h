#pragma once

// Sets AppSettings to their class defaults when made and again when it goes, so that what one test sets
// never reaches the next. A fixture holds one as its first member (the defaults then hold before its other
// members are made and come back after TearDown); a test, or one case of a table, makes one on the stack.

#include "app/AppSettings.h"

namespace testsupport {

class SettingsGuard {
  public:
    SettingsGuard() { AppSettings::writeDefaults(); }
    ~SettingsGuard() { AppSettings::writeDefaults(); }
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;
};

} // namespace testsupport
