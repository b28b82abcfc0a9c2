// A printer for tests: records the lines and page breaks it is given and can go off after a
// number of lines, as a printer that is switched off or runs out of paper half-way. Installs
// itself as the program's printer while it lives; its dialog is still the real printer's.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/ui/Impresora.h"

namespace pruebas {

class ImpresoraGuionada : public plataforma::Impresora {
 public:
  ImpresoraGuionada() { plataforma::InstaleImpresora(this); }
  ~ImpresoraGuionada() override { plataforma::InstaleImpresora(nullptr); }

  int fallaTrasLineas = -1;  // lines printed before it goes off; -1: never

  bool ImprimaLinea(const QString& linea) override {
    if (apagada_ || (fallaTrasLineas >= 0 && lineas.size() >= fallaTrasLineas)) {
      apagada_ = true;
      return false;
    }
    lineas << linea;
    return true;
  }
  void NuevaPagina() override { ++saltos; }
  bool Termine() override {
    const bool bien = !apagada_;
    if (bien && !lineas.isEmpty()) terminado = true;
    apagada_ = false;
    return bien;
  }
  void Descarte() override {
    descartado = true;
    apagada_ = false;
  }
  void Reintente() override {
    apagada_ = false;
    fallaTrasLineas = -1;
  }

  QStringList lineas;
  int saltos = 0;
  bool terminado = false;  // the document was ended whole
  bool descartado = false;

 private:
  bool apagada_ = false;
};

}  // namespace pruebas
