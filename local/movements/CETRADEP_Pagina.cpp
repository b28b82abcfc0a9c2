// The page fetch of a direct transfer by operation and the marking of the page's rows.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/movements/CETRADEP.h"
#include "platform/ui/Cuadricula.h"
#include "shell/GlobalesConsola.h"

using namespace TraspasoDirecto;

void CETRADEP::ReinicieNavegacion() {
  Pageup->hide();
  Pagedown->hide();
}

void CETRADEP::CargueOperacion() {
  TITCUPGRID->Limpie();
  QStringList a = {Arg("forma", QStringLiteral("'CETRADEP'")), Arg("usuario", Lit(ModUtil::DevuelvaParametro("u"))),
                   Arg("num_ope", Lit(NumeroEnviado())), Arg("fec_ope", Lit(Fecha())),
                   Arg("nem_dep", Lit(pandepositante->text())), Arg("nem_suc", Lit(pansucursal->text())),
                   Arg("dep_com", Lit(txtdep_com->text())), Arg("suc_com", Lit(txtsuc_com->text())),
                   Arg("condicion", QStringLiteral("null")), Arg("direccion", QStringLiteral("null"))};
  for (int k = 1; k <= 17; ++k) a << QStringLiteral(" @hilera%1 = null").arg(k);
  a << Arg("primero", QStringLiteral("null")) << Arg("ultimo", QStringLiteral("null"))
    << Arg("cuantos", QStringLiteral("null")) << Arg("maxregistros", QStringLiteral("101"))
    << Arg("empresa", Lit(gSiglaEmpresa)) << Arg("cod_est", Lit(EstadoActual()));
  ModUtil::EjecuteSql(QStringLiteral(" exec marbo..sp_CUST_trd_obtiene_operacion ") + Argumentos(a));
  int filas = 0;
  while (filas < 100 && Funciones_Varias::HayFila()) {
    AgregueFila();
    ++filas;
  }
  ModUtil::CanceleResultados();
}

void CETRADEP::AgregueFila() {
  using Funciones_Varias::DevuelvaColumna;
  QStringList c;
  c << (DevuelvaColumna(1).trimmed() == QLatin1String("X") ? QStringLiteral("1") : QStringLiteral("0"));
  for (int k = 2; k <= 4; ++k) c << ModUtil::FormateeConMascara(DevuelvaColumna(k).trimmed(), QStringLiteral("###########0"));
  for (int k = 5; k <= 8; ++k) c << DevuelvaColumna(k);
  c << DevuelvaColumna(9) + DevuelvaColumna(10);
  for (int k = 10; k <= 18; ++k) c << DevuelvaColumna(k);
  c << QString();
  TITCUPGRID->AgregueFila(c);
}

CETRADEP::Seleccion CETRADEP::ArmeHileras() {
  Seleccion s;
  for (int f = 0; f < TITCUPGRID->CantidadFilas(); ++f)
    if (TITCUPGRID->Texto(f, kMarca).trimmed() == QLatin1String("1")) ++s.cuantos;
  return s;
}

bool CETRADEP::Marque(const Seleccion& s) {
  (void)s;
  return true;
}
