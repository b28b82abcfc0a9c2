#include "local/movements/PanelOperacion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "foundation/CERUTINA.h"
#include "foundation/COMUNES.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Mensajes.h"

namespace panel_operacion_cpp {

void Fije(QLineEdit* caja, const QString& texto) {
  if (caja) caja->setText(texto);
}

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }

int Entero(int n) { return Columna(n).toInt(); }

}  // namespace panel_operacion_cpp

PanelOperacion::PanelOperacion(Controles controles, Ajustes ajustes) : c_(controles), a_(std::move(ajustes)) {}

QString PanelOperacion::SentenciaFechas(const QString& numero, const QString& empresa, const QString& sucursal,
                                        bool conExec) {
  return (conExec ? QStringLiteral("exec ") : QString()) + QStringLiteral("marbo..sp_CUST_maccert_fecha ") +
         ModUtil::EncierreEnComillas(numero) + QLatin1Char(',') + ModUtil::EncierreEnComillas(empresa) +
         QLatin1Char(',') + ModUtil::EncierreEnComillas(sucursal);
}

bool PanelOperacion::CargueFechas(const QString& numero, const QString& empresa, const QString& sucursal,
                                  bool titular) {
  ModUtil::EjecuteSql(SentenciaFechas(numero, empresa, sucursal, a_.conExec));
  bool primera = true;
  while (Funciones_Varias::HayFila()) {
    if (primera) {
      if (c_.cboFec_Ope) c_.cboFec_Ope->clear();
      if (titular) {
        panel_operacion_cpp::Fije(c_.pandepositante, panel_operacion_cpp::Columna(2));
        panel_operacion_cpp::Fije(c_.pansucursal, panel_operacion_cpp::Columna(3));
      }
    }
    if (c_.cboFec_Ope) c_.cboFec_Ope->addItem(CERUTINA::AjusteIzquierda(Funciones_Varias::DevuelvaColumna(1), 10));
    primera = false;
  }
  if (primera) return false;
  if (c_.cboFec_Ope) c_.cboFec_Ope->setCurrentIndex(0);
  return true;
}

QString PanelOperacion::FechaSql() const {
  if (!c_.cboFec_Ope) return {};
  const QString fecha = c_.cboFec_Ope->currentText().trimmed();
  return fecha.isEmpty() ? QString() : Funciones_Varias::ConviertaFechaSql(fecha);
}

QString PanelOperacion::FechaElegida() const { return c_.cboFec_Ope ? c_.cboFec_Ope->currentText().trimmed() : QString(); }

bool PanelOperacion::FechaListada() const {
  const QString fecha = FechaElegida();
  if (fecha.isEmpty()) return false;
  for (int i = 0; i < c_.cboFec_Ope->count(); ++i)
    if (c_.cboFec_Ope->itemText(i).trimmed() == fecha) return true;
  return false;
}

bool PanelOperacion::Verificada() const { return !fechaVerificada_.isEmpty() && fechaVerificada_ == FechaElegida(); }

int PanelOperacion::MuestreVerificacion() {
  fechaVerificada_ = FechaElegida();
  panel_operacion_cpp::Fije(c_.pnlemisor, panel_operacion_cpp::Columna(2));
  panel_operacion_cpp::Fije(c_.pnlinstru, panel_operacion_cpp::Columna(3));
  panel_operacion_cpp::Fije(c_.pnltotal, panel_operacion_cpp::Columna(17));
  panel_operacion_cpp::Fije(c_.pnlperio, a_.mascaraPeriodo.isEmpty() ? panel_operacion_cpp::Columna(7)
                                                : ModUtil::FormateeConMascara(panel_operacion_cpp::Columna(7), a_.mascaraPeriodo));
  const bool precio = panel_operacion_cpp::Entero(11) == 2;
  if (c_.lbltas_pre) c_.lbltas_pre->setText(precio ? QStringLiteral("Precio") : QStringLiteral("Tasa"));
  panel_operacion_cpp::Fije(c_.pnltasa, ModUtil::FormateeConMascara(panel_operacion_cpp::Columna(precio ? 6 : 5), QStringLiteral("##0.000")));
  MuestreMoneda(panel_operacion_cpp::Entero(9));
  if (panel_operacion_cpp::Columna(10) != QLatin1String("S")) return -1;
  const int estado = panel_operacion_cpp::Entero(15);
  const QString aviso = AvisoTipoCambio(estado, panel_operacion_cpp::Columna(16));
  if (!aviso.isEmpty() && a_.avisos != Avisos::Ninguno) {
    if (a_.avisos == Avisos::ConBeep) plataforma::Beep();
    plataforma::MsgBox(aviso, plataforma::vbOKOnly | plataforma::vbExclamation, a_.tituloAvisos);
  }
  return estado;
}

QString PanelOperacion::AvisoTipoCambio(int estado, const QString& fechaAaaammdd) {
  if (estado == 1) {
    const QString f = fechaAaaammdd.trimmed();
    return QStringLiteral(" No existe tipo de cambio para la fecha : ") + f.mid(6, 2) + QLatin1Char('/') +
           f.mid(4, 2) + QLatin1Char('/') + f.left(4) + QStringLiteral(", favor verifique ");
  }
  if (estado == 2) return QStringLiteral(" No existe tipo de cambio para la fecha actual ");
  return {};
}

void PanelOperacion::MuestreMoneda(int moneda) {
  QWidget* signos[] = {c_.imgcolones, c_.imgdolares, c_.imgcordobas};
  QWidget* elegido = moneda == 1 ? c_.imgcolones : (moneda == 2 ? c_.imgdolares : nullptr);
  for (QWidget* s : signos) {
    if (!s) continue;
    if (s == elegido) {
      s->move(3840 / COMUNES::kTwipsPorPixel, 600 / COMUNES::kTwipsPorPixel);
      s->setVisible(true);
    } else {
      s->setVisible(false);
    }
  }
}

void PanelOperacion::Limpie(bool titular) {
  fechaVerificada_.clear();
  if (titular) {
    panel_operacion_cpp::Fije(c_.pandepositante, QString());
    panel_operacion_cpp::Fije(c_.pansucursal, QString());
  }
  for (QLineEdit* caja : {c_.pnlemisor, c_.pnlinstru, c_.pnltotal, c_.pnlperio, c_.pnltasa}) panel_operacion_cpp::Fije(caja, QString());
  if (c_.cboFec_Ope) c_.cboFec_Ope->clear();
  MuestreMoneda(0);
}
