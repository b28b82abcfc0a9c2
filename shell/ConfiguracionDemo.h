// The settings file of a first run: when the configuration folder has no sistemas.ini, one is
// written for the embedded demo server, so that the program starts without any set-up.
#pragma once

namespace ConfiguracionDemo {

void EscribaSiFalta();

}  // namespace ConfiguracionDemo
