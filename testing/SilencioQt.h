// Silences one expected Qt warning while it lives, for the tests that provoke it on purpose
// (a printer that will not open), so a test run prints nothing alarming.
#pragma once

#include <QString>

namespace pruebas {

class SilencioQt {
 public:
  explicit SilencioQt(QString texto);
  ~SilencioQt();
  SilencioQt(const SilencioQt&) = delete;
  SilencioQt& operator=(const SilencioQt&) = delete;

 private:
  QString texto_;
};

// Whether a message is silenced now (the test main asks).
bool EstaSilenciado(const QString& mensaje);

}  // namespace pruebas
