// Presenting, accepting and returning a direct transfer by ISIN.
#include <QComboBox>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/ModUtil_Sesion.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/NumeroDecimal.h"
#include "local/movements/CEDEVTRA.h"
#include "local/movements/CETRAISI.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

using namespace TraspasoDirecto;

namespace cetraisi_traspaso_cpp {

void Pite(const QString& texto) {
  plataforma::Beep();
  plataforma::MsgBox(texto, plataforma::vbQuestion, gNombreEmpresa);
}

bool Confirme(const QString& texto, const QString& titulo) {
  return plataforma::MsgBox(texto, plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2,
                            titulo) == plataforma::vbYes;
}

}  // namespace cetraisi_traspaso_cpp

bool CETRAISI::ArmeHileras() { return hileras_.Arme(*TITCUPGRID, EstadoActual() != QLatin1String("300")); }

bool CETRAISI::ReviseDestino(bool igualPermitido) {
  if (txtdep_com->text().trimmed().isEmpty()) {
    cetraisi_traspaso_cpp::Pite(QStringLiteral("Debe digitar el depositante a traspasar los títulos valores, favor verifique"));
    return false;
  }
  if (txtsuc_com->text().trimmed().isEmpty()) {
    cetraisi_traspaso_cpp::Pite(QStringLiteral("Debe digitar la sucursal a traspasar los títulos valores, favor verifique"));
    return false;
  }
  if (!igualPermitido && txtdep_com->text() == txtnem_dep->text() && txtsuc_com->text() == txtnem_suc->text()) {
    cetraisi_traspaso_cpp::Pite(QStringLiteral("El Depositante destino, no puede ser igual al Depositante origen, favor verifique"));
    txtdep_com->setFocus();
    return false;
  }
  return true;
}

// Every row goes on acceptance, so every one is checked; the question comes once.
bool CETRAISI::CambiosDeTitularPermitidos() {
  for (int f = 0; f < TITCUPGRID->CantidadFilas(); ++f)
    if (ModUtil::LeaNumero(TITCUPGRID->Texto(f, kCuenta).trimmed()).value_or(ModUtil::NumeroDecimal()).EsCero()) {
      if (!cetraisi_traspaso_cpp::Confirme(QStringLiteral("Desea hacer el traspaso Directo a la Cuenta Principal"),
                    QStringLiteral("Traspaso a Cuenta Principal")))
        return false;
      break;
    }
  if (ModUtil::DevuelvaParametro("i") == QLatin1String("BOLSA")) return true;
  bool preguntado = false;
  for (int f = 0; f < TITCUPGRID->CantidadFilas(); ++f) {
    const QString celda = TITCUPGRID->Texto(f, kCuenta).trimmed();
    const QString cuenta = ModUtil::FormateeConMascara(celda.left(3), QStringLiteral("000")) +
                           ModUtil::FormateeConMascara(celda.mid(3, 3), QStringLiteral("000"));
    const TituloTenedor t = Titulo(f);
    if (!CambioTitularPermitido(t, TenedorDe(t), {txtdep_com->text(), txtsuc_com->text(), cuenta}, preguntado))
      return false;
  }
  return true;
}

// The arguments of every call of this screen, from the user to the observation.
QStringList CETRAISI::Argumentos() const {
  return {Arg("usuario", Lit(ModUtil::DevuelvaParametro("u"))), Arg("sistema", QStringLiteral("'VORTA'")),
          Arg("forma", QStringLiteral("'CETRAISI'")), Arg("empresa", Lit(ModUtil::DevuelvaParametro("t"))),
          Arg("nem_dep", Lit(txtnem_dep->text())), Arg("nem_suc", Lit(txtnem_suc->text())),
          Arg("dep_com", Lit(txtdep_com->text().trimmed())), Arg("suc_com", Lit(txtsuc_com->text().trimmed())),
          Arg("cod_est", Lit(EstadoActual())), hileras_.Argumentos(), hileras_.ArgumentoCuantos(),
          Arg("observa", Lit(gObservacionTraspaso.trimmed()))};
}

void CETRAISI::CmdAceptar_Click() {
  const ModUtil::FinAutorizacion finDelActo;  // the authorising user counts for this act alone
  const QString estado = EstadoActual();
  if (estado == QLatin1String("310")) return;
  gObservacionTraspaso.clear();  // an earlier click's observation is not this transfer's
  if (TITCUPGRID->CantidadFilas() == 0) {
    cetraisi_traspaso_cpp::Pite(QStringLiteral("Por favor, visualize la información a traspasar, oprima botón de refrescar información"));
    return CmdRefrescar->setFocus();
  }
  if (Motivo(cmbMotivo).isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Debe seleccionar el motivo del traspaso"), plataforma::vbCritical, gNombreEmpresa);
    return cmbMotivo->setFocus();
  }
  const bool vendedor = estado == QLatin1String("300");
  const int fila = std::max(0, TITCUPGRID->FilaActual());
  if (vendedor && (!ReviseDestino(false) ||
                   !CEDEVTRA::PidaObservacion(QStringLiteral("Motivo del Traspaso Directo"),
                                              TITCUPGRID->Texto(fila, kOperacion), TITCUPGRID->Texto(fila, kFecha), this)))
    return;
  QString autorizador;
  if (Participante() && (vendedor || estado == QLatin1String("305"))) {
    autorizador = PidaAutorizador(this);
    if (autorizador.isEmpty()) return;
  }
  if (estado == QLatin1String("305") && !CambiosDeTitularPermitidos()) return;
  if (!ArmeHileras()) return;
  if (vendedor && hileras_.Cuantos() == 0)
    return static_cast<void>(plataforma::MsgBox(
        QStringLiteral("Antes de realizar el traspaso, debe marcar las operaciones que desea traspasar"),
        plataforma::vbQuestion, gNombreEmpresa));
  QStringList a = Argumentos();
  if (vendedor) a << Arg("IdMotivo", Motivo(cmbMotivo));
  const QString proc = vendedor ? QStringLiteral(" exec marbo..sp_CUST_tri_traspaso ")
                                : QStringLiteral(" exec marbo..sp_CUST_tri_efectuar_traspaso ");
  BarraAvisos->FijeTextoPanel(1, QString());
  const Respuesta r = EjecuteLlamada(proc + TraspasoDirecto::Argumentos(a));
  if (r.codigo) return DescribaErrorTraspasoDirecto(r.codigo);
  if (!r.bien) return;
  RegistreAutorizacion(QStringLiteral("CETRAISI"),
                       QStringLiteral("num_isi=") + Lit(txtcod_emi->text().trimmed()) + QStringLiteral(",cod_est=") +
                           Lit(estado),
                       autorizador);
  const QString isin = txtcod_emi->text().trimmed();
  const int titulos = hileras_.Cuantos();
  CambieEstado();
  BarraAvisos->FijeTextoPanel(1, TextoHecho(estado) + QStringLiteral(": ") + QString::number(titulos) +
                                     QStringLiteral(" título(s) del ISIN ") + isin);
}

void CETRAISI::cmddevuelve_Click() {
  if (EstadoActual() != QLatin1String("305") || !ReviseDestino(true)) return;
  if (!cetraisi_traspaso_cpp::Confirme(QStringLiteral("¿Está seguro que desea devolver traspaso directo?"), QStringLiteral("Devolver Traspaso Directo")))
    return;
  const int fila = std::max(0, TITCUPGRID->FilaActual());
  if (!CEDEVTRA::PidaObservacion(QStringLiteral("Devolución de Traspaso Directo"), TITCUPGRID->Texto(fila, kOperacion),
                                 TITCUPGRID->Texto(fila, kFecha), this))
    return;
  if (!ArmeHileras()) return;
  const QString argumentos = TraspasoDirecto::Argumentos(Argumentos());
  if (DevuelvaYBorre(QStringLiteral(" exec marbo..sp_CUST_tri_devolver ") + argumentos,
                     QStringLiteral(" exec marbo..sp_CUST_tri_borrar ") + argumentos))
    CambieEstado();
}
