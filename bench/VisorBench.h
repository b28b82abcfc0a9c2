// The report viewer as a user gets it in a benchmark: shown, with the page it shows painted.
#pragma once

#include <QDialog>
#include <QImage>

#include "foundation/CEREPORT.h"
#include "testing/ServiciosGuionados.h"

namespace bench {

inline void GuioneVisorPintado(pruebas::EjecutorModalGuionado& modales, int& paginas) {
  modales.Guione(QStringLiteral("CEREPORT"), [&paginas](QDialog& d) {
    d.show();
    QImage imagen(d.size(), QImage::Format_ARGB32_Premultiplied);
    d.render(&imagen);
    paginas = static_cast<CEREPORT&>(d).CantidadPaginas();
    d.hide();
    return int(QDialog::Accepted);
  });
}

}  // namespace bench
