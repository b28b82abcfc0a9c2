#include "local/movements/TrasladoEntregas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/CEOPDEV.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/CEACCESS.h"

namespace traslado_entregas_cpp {

const QString kSinHorario = QStringLiteral(" Este Proceso no tiene Horario válido para ejecutarse, Consultelo...");

}  // namespace traslado_entregas_cpp

TrasladoEntregas::TrasladoEntregas(const TextosTraslado& textos, const AjustesSeleccion& ajustes, bool reversion,
                                   QWidget* padre)
    : QWidget(padre), textos_(textos), reversion_(reversion) {
  setObjectName(QLatin1String(textos.forma));
  setWindowTitle(QString::fromUtf8(textos.titulo));
  auto* g = new QGridLayout(this);
  Seleccion = new SeleccionEntregas(ajustes, this);
  g->addWidget(Seleccion, 0, 0, 1, 4);
  CmdAceptar = ControlesCaptura::BotonConTab(this, "CmdAceptar", "aceptar", "Ejecutar el traslado");
  CmdReiniciar = ControlesCaptura::BotonConTab(this, "CmdReiniciar", "limpiar", "Limpiar la pantalla");
  g->addWidget(CmdAceptar, 1, 0), g->addWidget(CmdReiniciar, 1, 1);
  if (!reversion) {
    cmdImpresora = ControlesCaptura::BotonConTab(this, "cmdImpresora", "imprimir", "Informe de entregas");
    g->addWidget(cmdImpresora, 1, 2);
  }
  CmdSalir = ControlesCaptura::BotonConTab(this, "CmdSalir", "salir", "Salir");
  g->addWidget(CmdSalir, 1, 3);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdReiniciar, &QPushButton::clicked, this, [this] { LimpiePantalla(); });
  connect(CmdSalir, &QPushButton::clicked, this, &QWidget::close);
  Seleccion->AjusteTipoEmpresa();
}

void TrasladoEntregas::Avise(const QString& texto, bool pite) {
  if (pite) plataforma::Beep();
  plataforma::MsgBox(texto, plataforma::vbQuestion, kTitulo);
}

void TrasladoEntregas::LimpiePantalla() {
  Seleccion->Limpie();
  CmdAceptar->setEnabled(true);
  CmdReiniciar->setEnabled(true);
  if (!reversion_) Seleccion->txtNum_Operacion->setFocus();
}

bool TrasladoEntregas::Revise() {
  SeleccionEntregas& s = *Seleccion;
  if (s.opDep->isChecked() &&
      (s.txtDep_Vendedor->text().trimmed().isEmpty() || s.txtSuc_Venta->text().trimmed().isEmpty())) {
    Avise(QStringLiteral("Debe de indicar el depositante y la sucursal"));
    s.txtDep_Vendedor->setFocus();
    return false;
  }
  if (s.opEmi->isChecked() && s.txtNm_Emisor->text().trimmed().isEmpty()) {
    Avise(QStringLiteral("Debe de indicar el Emisor"));
    s.txtNm_Emisor->setFocus();
    return false;
  }
  const bool numero = !s.txtNum_Operacion->text().isEmpty();
  if (!numero && !s.opTodas->isChecked() && s.txtNum_Titulo->text().isEmpty() && !s.opSola->isChecked() &&
      !s.ckMP->isChecked() && !s.ckMS->isChecked()) {
    plataforma::Beep();
    return false;
  }
  if (s.opTodas->isChecked() && numero) {
    Avise(QStringLiteral("No debería marcar Todas las Operaciones y digitar un número de operación"));
    if (!reversion_) s.txtNum_Operacion->setFocus();
    return false;
  }
  if (s.opSola->isChecked() && !numero) {
    Avise(QString::fromUtf8(textos_.solaSinNumero));
    s.opTodas->setChecked(false);
    s.txtNum_Operacion->setFocus();
    return false;
  }
  return true;
}

bool TrasladoEntregas::Confirme() {
  const int r = plataforma::MsgBox(QString::fromUtf8(textos_.textoConfirme),
                                   plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2,
                                   QString::fromUtf8(textos_.tituloConfirme));
  if (r == plataforma::vbYes) return true;
  plataforma::Beep();
  return false;
}

// A schedule answer without a row refuses as a closed schedule does: nothing may move unchecked.
bool TrasladoEntregas::HorarioValido() {
  ModUtil::EjecuteSql(QStringLiteral("execute marbo..sp_Horario ") +
                      ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("t")) + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("e")) + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(QLatin1String(textos_.forma)));
  const bool hay = Funciones_Varias::HayFila();
  const bool abierto = hay && Funciones_Varias::DevuelvaColumna(1).trimmed() != QLatin1String("0");
  ModUtil::CanceleResultados();
  if (abierto) return true;
  Avise(traslado_entregas_cpp::kSinHorario);
  if (reversion_) close();
  return false;
}

bool TrasladoEntregas::HayDevueltos(const CriteriosEntrega& c) {
  const QString consulta = ConsultaEntregas::Devueltos(c);
  ModUtil::EjecuteSql(consulta);
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (!hay) return false;
  Avise(QStringLiteral(" No se puede realizar la transferencia si existen operaciones con títulos devueltos "));
  Tag = consulta;
  CEOPDEV devueltos(Tag, this);
  plataforma::MuestreModal(devueltos);
  return true;
}

QString TrasladoEntregas::EstadoOrigen() const {
  if (!reversion_) return QStringLiteral("000");
  return Seleccion->TipoEmpresa() == QLatin1String("EMISO") ? QStringLiteral("011") : QStringLiteral("001");
}

QString TrasladoEntregas::EstadoDestino() const {
  if (reversion_) return QStringLiteral("000");
  const QString& tipo = Seleccion->TipoEmpresa();
  const bool emisor = tipo == QLatin1String("EMISO") || (tipo == QLatin1String("BOLSA") && Seleccion->opEmi->isChecked());
  return emisor ? QStringLiteral("011") : QStringLiteral("001");
}

void TrasladoEntregas::CmdAceptar_Click() {
  if (!Revise() || !Confirme() || !HorarioValido()) return;
  const CriteriosEntrega c = Seleccion->Criterios();
  if (!reversion_ && HayDevueltos(c)) return;
  ModUtil::EjecuteSql(ConsultaEntregas::Seleccion(c, EstadoOrigen()));
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (!hay) return Avise(QStringLiteral(" No hay Títulos o Cupones Digitados con estas características "));
  Traslade(c);
}

void TrasladoEntregas::Traslade(const CriteriosEntrega& c) {
  const auto r = ModUtil::EjecuteTodoONada({ConsultaEntregas::Traslado(c, EstadoOrigen(), EstadoDestino(), reversion_)});
  if (!r.confirmado) return Avise(QString::fromUtf8(textos_.fallida));
  CEACCESS::RegistreBitacora(QLatin1String(textos_.sistema), QLatin1String(textos_.forma),
                             ModUtil::DevuelvaParametro("u"), ConsultaEntregas::Bitacora(c));
  Termine(QString::fromUtf8(textos_.finalizada), !reversion_);
}

void TrasladoEntregas::Termine(const QString& texto, bool pite) {
  Avise(texto, pite);
  if (!reversion_) return;
  CmdReiniciar->setEnabled(false);
  CmdAceptar->setEnabled(false);
  LimpiePantalla();
}
