/*
 * Gives the loan detail windows their common behaviour: the toolbar, the sizing and filling at
 * first showing, and the SQL helpers their queries share. The loan key must be in the globals
 * before the window shows, because setVisible calls llena_grid and the condition from
 * CondicionPrestamo is built from them.
 */
#include "lending/DetallePrestamo.h"

#include <QVBoxLayout>

#include "foundation/CETBAR.h"
#include "foundation/COMUNES.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "lending/GlobalesPrestamo.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"

DetallePrestamo::DetallePrestamo(const char* nombre, const char* titulo, int alto, int ancho, QWidget* padre)
    : QDialog(padre), alto_(alto), ancho_(ancho) {
  setObjectName(QString::fromLatin1(nombre));
  setWindowTitle(QString::fromUtf8(titulo));
  Tbar2 = CreeBarra(this, "Tbar2", {{"Salir", "Salir"}});
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& clave) {
    if (clave == QLatin1String("Salir")) reject();
  });
  columna_ = new QVBoxLayout(this);
  columna_->setMenuBar(Tbar2);
}

void DetallePrestamo::setVisible(bool visible) {
  if (visible && !cargada_) {
    // Set before the fill, so that showing the window again does not load it twice.
    cargada_ = true;
    resize(ancho_ / COMUNES::kTwipsPorPixel, alto_ / COMUNES::kTwipsPorPixel);
    CETBAR::AplaneBarra(Tbar2);
    // Called from here and not from the constructor, where the derived part does not exist yet.
    llena_grid();
    TrasCargar();
  }
  QDialog::setVisible(visible);
}

QString DetallePrestamo::CondicionPrestamo(const QString& alias) {
  const QString& f = gFechaPrestamo;
  // DD/MM/YYYY is recut to YYYYMMDD, the form style 112 gives, so the time of day in fec_ope does
  // not count.
  return alias + QStringLiteral("num_ope = ") + ModUtil::EncierreEnComillas(gOperacionPrestamo) +
         QStringLiteral(" and convert(char(8), ") + alias + QStringLiteral("fec_ope, 112) = ") +
         ModUtil::EncierreEnComillas(f.mid(6, 4) + f.mid(3, 2) + f.mid(0, 2));
}

void DetallePrestamo::LleneConsulta(plataforma::Cuadricula& tabla, const QString& sql,
                                    const std::function<QStringList()>& fila) {
  ModUtil::EjecuteSql(sql);
  while (Funciones_Varias::HayFila()) tabla.AgregueFila(fila());
}
