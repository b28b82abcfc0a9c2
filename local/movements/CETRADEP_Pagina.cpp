// The page fetch of a direct transfer by operation and the marking of the page's rows.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/movements/CETRADEP.h"
#include "local/movements/PaginadorOperacion.h"
#include "platform/ui/Cuadricula.h"
#include "shell/GlobalesConsola.h"

using namespace TraspasoDirecto;

namespace cetradep_pagina_cpp {

QString Mascara(int columna, const char* mascara) {
  return ModUtil::FormateeConMascara(Funciones_Varias::DevuelvaColumna(columna).trimmed(), QLatin1String(mascara));
}

}  // namespace cetradep_pagina_cpp

void CETRADEP::CreePaginador() {
  PaginadorOperacion::Ajustes a;
  a.miembro = ::ArmeHileras::Miembro::TraspasoDirecto;
  a.paginaExactaSinLlaves = true;
  paginas_ = std::make_unique<PaginadorOperacion>(
      a, TITCUPGRID, Pageup, Pagedown,
      std::vector<QWidget*>{Pageup, Pagedown, CmdRefrescar, CmdAceptar, cmdtodo, CmdBorrar, cmddevuelve, cmdreinicia,
                            CmdSalir},
      CmdRelleno);
  paginas_->sentencia = [this](const PaginadorOperacion::Peticion& p) { return SentenciaPagina(p); };
  paginas_->agregueFila = [this] { return AgregueFila(); };
  connect(Pagedown, &QPushButton::clicked, this, [this] { paginas_->Baje(); });
  connect(Pageup, &QPushButton::clicked, this, [this] { paginas_->Suba(); });
}

QString CETRADEP::SentenciaPagina(const PaginadorOperacion::Peticion& p) const {
  const QString nulo = QStringLiteral("null");
  QStringList a = {Arg("forma", QStringLiteral("'CETRADEP'")), Arg("usuario", Lit(ModUtil::DevuelvaParametro("u"))),
                   Arg("num_ope", Lit(NumeroEnviado())), Arg("fec_ope", Lit(Fecha())),
                   Arg("nem_dep", Lit(pandepositante->text())), Arg("nem_suc", Lit(pansucursal->text())),
                   Arg("dep_com", Lit(txtdep_com->text())), Arg("suc_com", Lit(txtsuc_com->text()))};
  if (p.primeraPagina) {
    a << Arg("condicion", nulo) << Arg("direccion", nulo) << hileras_.ArgumentosNulos() << Arg("primero", nulo) << Arg("ultimo", nulo) << Arg("cuantos", nulo);
  } else {
    a << Arg("condicion", Lit(p.condicion)) << Arg("direccion", QString::number(p.direccion))
      << p.hileras->Argumentos() << Arg("primero", Lit(p.primero)) << Arg("ultimo", Lit(p.ultimo))
      << p.hileras->ArgumentoCuantos();
  }
  a << Arg("maxregistros", QString::number(p.maxRegistros)) << Arg("empresa", Lit(gSiglaEmpresa))
    << Arg("cod_est", Lit(EstadoActual()));
  return QStringLiteral(" exec marbo..sp_CUST_trd_obtiene_operacion ") + Argumentos(a);
}

void CETRADEP::ReinicieNavegacion() { paginas_->Reinicie(); }

void CETRADEP::CargueOperacion() { paginas_->Cargue(); }

// One result row as a grid row; answers its page key.
QString CETRADEP::AgregueFila() {
  using Funciones_Varias::DevuelvaColumna;
  QStringList c;
  c << (DevuelvaColumna(1).trimmed() == QLatin1String("X") ? QStringLiteral("1") : QStringLiteral("0"));
  for (int k = 2; k <= 4; ++k) c << cetradep_pagina_cpp::Mascara(k, "###########0");
  for (int k = 5; k <= 8; ++k) c << DevuelvaColumna(k);
  c << DevuelvaColumna(9) + DevuelvaColumna(10);
  for (int k = 10; k <= 18; ++k) c << DevuelvaColumna(k);
  c << QString();
  TITCUPGRID->AgregueFila(c);
  return cetradep_pagina_cpp::Mascara(2, "000000000000") + cetradep_pagina_cpp::Mascara(5, "000") + cetradep_pagina_cpp::Mascara(3, "000000000000") + cetradep_pagina_cpp::Mascara(4, "000000000000");
}

bool CETRADEP::ArmeHileras() { return hileras_.Arme(*TITCUPGRID); }

// Marks the page's ticked rows in the depository; any answer row is a refusal.
bool CETRADEP::Marque() {
  ModUtil::EjecuteSql(QStringLiteral(" exec marbo..sp_CUST_marca ") +
                      Argumentos({Arg("usuario", Lit(ModUtil::DevuelvaParametro("u"))),
                                  Arg("num_ope", Lit(txtope_at->text().trimmed())), Arg("fec_ope", Lit(Fecha())),
                                  hileras_.Argumentos(), Arg("primero", Lit(paginas_->PrimeraLlave())),
                                  Arg("ultimo", Lit(paginas_->UltimaLlave())), hileras_.ArgumentoCuantos()}));
  const bool rehusada = Funciones_Varias::HayFila();
  const int codigo = rehusada ? Funciones_Varias::DevuelvaColumna(1).trimmed().toInt() : 0;
  ModUtil::CanceleResultados();
  if (rehusada) DescribaErrorTraspasoDirecto(codigo);
  return !rehusada;
}
