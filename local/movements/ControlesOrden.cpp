#include "local/movements/ControlesOrden.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include "foundation/COMUNES.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/PanelOperacion.h"
#include "platform/ui/Controles.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/TamanoVentana.h"
#include "shell/CEACCESS.h"
#include "shell/GlobalesConsola.h"

using ControlesCaptura::Caja;
using ControlesCaptura::Rotulo;
using ModUtil::EncierreEnComillas;

namespace ControlesOrden {
namespace controles_orden_cpp {

constexpr int kLadoBoton = 600 / COMUNES::kTwipsPorPixel;

}  // namespace controles_orden_cpp

ControlesPanel ConstruyaPanel(QWidget* pantalla, const char* periodo, const char* fecha) {
  ControlesPanel c{};
  c.marco = new QGroupBox(pantalla);
  c.marco->setObjectName(QStringLiteral("frmoperacion"));
  auto* g = new QGridLayout(c.marco);
  const auto fila = [&](int f, int col, const char* nombre, const char* texto, QWidget* control) {
    g->addWidget(Rotulo(c.marco, nombre, texto), f, col);
    g->addWidget(control, f, col + 1);
  };
  c.txtope_at = Caja(c.marco, "txtope_at", 12);
  c.cboFec_Ope = new QComboBox(c.marco);
  c.cboFec_Ope->setObjectName(QStringLiteral("cboFec_Ope"));
  c.cboFec_Ope->setEditable(true);
  fila(0, 0, "lblope_at", "Operación de compra", c.txtope_at);
  fila(0, 2, "lblfec_ope", fecha, c.cboFec_Ope);
  c.pandepositante = Caja(c.marco, "pandepositante", 5);
  c.pansucursal = Caja(c.marco, "pansucursal", 5);
  fila(1, 0, "lbldepsuc", "Dep Suc", c.pandepositante);
  g->addWidget(c.pansucursal, 1, 2);
  c.pnlemisor = Caja(c.marco, "pnlemisor", 0);
  c.pnlinstru = Caja(c.marco, "pnlinstru", 0);
  c.pnltotal = Caja(c.marco, "pnltotal", 0);
  c.pnlperio = Caja(c.marco, periodo, 0);
  c.pnltasa = Caja(c.marco, "pnltasa", 0);
  fila(2, 0, "lblemisor", "Emisor", c.pnlemisor);
  fila(2, 2, "lblinstru", "Instru.", c.pnlinstru);
  fila(3, 0, "lbltotal", "Total", c.pnltotal);
  fila(3, 2, "lblperio", "Perio.", c.pnlperio);
  c.lbltas_pre = Rotulo(c.marco, "lbltas_pre", "Tasa");
  g->addWidget(c.lbltas_pre, 4, 0), g->addWidget(c.pnltasa, 4, 1);
  for (QLineEdit* panel : {c.pandepositante, c.pansucursal, c.pnlemisor, c.pnlinstru, c.pnltotal, c.pnlperio, c.pnltasa})
    panel->setReadOnly(true);
  c.imgcolones = Rotulo(c.marco, "imgcolones", "₡");
  c.imgdolares = Rotulo(c.marco, "imgdolares", "$");
  c.imgcordobas = Rotulo(c.marco, "imgcordobas", "C$");
  for (QLabel* signo : {c.imgcolones, c.imgdolares, c.imgcordobas}) {
    g->addWidget(signo, 4, 2);
    signo->hide();
  }
  return c;
}

Botones ConstruyaBotones(QWidget* pantalla, QBoxLayout* fila, std::initializer_list<BotonFila> botones) {
  // The row is laid out by the paged grid (600-twip steps), not by a layout.
  auto* barra = new QWidget(pantalla);
  barra->setObjectName(QStringLiteral("filaBotones"));
  barra->setMinimumHeight(controles_orden_cpp::kLadoBoton);
  Botones b;
  for (const BotonFila& boton : botones) {
    b.lista.push_back(ControlesCaptura::Boton(barra, boton.nombre, boton.clave, boton.ayuda));
    b.lista.back()->resize(controles_orden_cpp::kLadoBoton, controles_orden_cpp::kLadoBoton);
  }
  b.relleno = plataforma::CreeRelleno(barra, "CmdRelleno");
  b.relleno->resize(controles_orden_cpp::kLadoBoton, controles_orden_cpp::kLadoBoton);
  fila->addWidget(barra);
  return b;
}

void ConecteTeclas(std::initializer_list<QWidget*> conEnter, std::initializer_list<QLineEdit*> seleccionan) {
  for (QWidget* c : conEnter)
    plataforma::InstaleFiltroTeclas(c, [c](int& t) { Funciones_Varias::AvanceConEnter(c, t); });
  for (QLineEdit* c : seleccionan) plataforma::InstaleEntrada(c, [c] { ModUtil::Sel(c); });
}

Llamador LeaLlamador() {
  Llamador l{ModUtil::DevuelvaParametro("u"), ModUtil::DevuelvaParametro("t"), ModUtil::DevuelvaParametro("e")};
  l.bolsa = l.empresa == gSiglaEmpresa;
  l.participante = EsParticipante();
  return l;
}

QString SentenciaVerificacion(const QString& procedimiento, const QString& tipo, const Llamador& l,
                              const Operacion& o) {
  return QStringLiteral(" exec marbo..") + procedimiento + QStringLiteral(" @usuario = ") +
         EncierreEnComillas(l.usuario) + QStringLiteral(", @num_ope = ") + EncierreEnComillas(o.numero) +
         QStringLiteral(", @fec_ope = ") + EncierreEnComillas(o.fecha) + QStringLiteral(", @central = ") +
         EncierreEnComillas(l.participante ? QString() : gSiglaEmpresa.trimmed()) +
         QStringLiteral(", @depositante = ") + EncierreEnComillas(o.depositante) + QStringLiteral(", @sucursal = ") +
         EncierreEnComillas(o.sucursal) + QStringLiteral(", @tip_mov = ") + EncierreEnComillas(tipo);
}

QString SentenciaPagina(const QString& procedimiento, const QString& forma, const Llamador& l, const Operacion& o,
                        const PaginadorOperacion::Peticion& p, const ArmeHileras& nulas) {
  const auto nulo = [&p](const QString& valor) { return p.primeraPagina ? QStringLiteral("null") : valor; };
  return QStringLiteral(" exec marbo..") + procedimiento + QStringLiteral(" @forma = ") + EncierreEnComillas(forma) +
         QStringLiteral(", @usuario = ") + EncierreEnComillas(l.usuario) + QStringLiteral(", @num_ope = ") +
         EncierreEnComillas(o.numero) + QStringLiteral(", @fec_ope = ") + EncierreEnComillas(o.fecha) +
         QStringLiteral(", @nem_dep = ") + EncierreEnComillas(o.depositante) + QStringLiteral(", @nem_suc = ") +
         EncierreEnComillas(o.sucursal) + QStringLiteral(", @condicion = ") + nulo(EncierreEnComillas(p.condicion)) +
         QStringLiteral(", @direccion = ") + nulo(QString::number(p.direccion)) + QStringLiteral(",") +
         (p.primeraPagina ? nulas.ArgumentosNulos() : p.hileras->Argumentos()) + QStringLiteral(", @primero = ") +
         nulo(EncierreEnComillas(p.primero)) + QStringLiteral(", @ultimo = ") + nulo(EncierreEnComillas(p.ultimo)) +
         QStringLiteral(",") + (p.primeraPagina ? QStringLiteral(" @cuantos = null") : p.hileras->ArgumentoCuantos()) +
         QStringLiteral(", @maxregistros = ") + QString::number(p.maxRegistros) + QStringLiteral(", @empresa = ") +
         EncierreEnComillas(gSiglaEmpresa);
}

bool CargueFechas(QLineEdit* numero, PanelOperacion& panel, const Llamador& l) {
  const QString texto = numero->text().trimmed();
  if (texto.isEmpty()) return true;
  numero->setText(ModUtil::FormateeConMascara(texto, QStringLiteral("000000000000")));
  if (!l.bolsa && !l.participante) return true;
  if (panel.CargueFechas(numero->text(), l.empresa, l.sucursal, l.bolsa)) return true;
  if (l.participante) plataforma::Beep();
  plataforma::MsgBox(QStringLiteral("No existe Número de Operación : ") + numero->text(), plataforma::vbExclamation);
  numero->clear();
  numero->setFocus();
  return false;
}

namespace controles_orden_cpp {

// The chosen date is not one of the operation's: told, the list loaded again when typing had
// emptied it, and the cursor in the list (or on the number, when it has no dates any more).
void PidaFecha(QLineEdit* numero, QComboBox* fechas, PanelOperacion& panel, const Llamador& l) {
  Avise(QStringLiteral("Debe escoger la fecha de operación de la lista, favor verifique"));
  if (fechas->count() == 0 && !CargueFechas(numero, panel, l)) return;
  fechas->setFocus();
}

}  // namespace controles_orden_cpp

bool FechaOfrecida(QLineEdit* numero, QComboBox* fechas, PanelOperacion& panel, const Llamador& l) {
  if (numero->text().trimmed().isEmpty() || fechas->currentText().trimmed().isEmpty()) return false;
  if (panel.FechaListada()) return true;
  controles_orden_cpp::PidaFecha(numero, fechas, panel, l);
  return false;
}

bool OperacionCargada(QLineEdit* numero, QComboBox* fechas, PanelOperacion& panel, const Llamador& l,
                      const QString& sinNumero) {
  if (numero->text().trimmed().isEmpty()) {
    Avise(sinNumero);
    numero->setFocus();
    return false;
  }
  if (panel.FechaListada() && panel.Verificada()) return true;
  controles_orden_cpp::PidaFecha(numero, fechas, panel, l);
  return false;
}

bool EsParticipante() {
  const QString tipo = ModUtil::DevuelvaParametro("i");
  return tipo == QLatin1String("PUEST") || tipo == QLatin1String("DEPOS");
}

bool PuedeAbrir(const QString& proceso, const QString& empresa, const QString& sucursal, bool bolsa) {
  if (CEACCESS::VerifiqueHorario(proceso, empresa, sucursal) != -1) return false;
  if (bolsa || EsParticipante()) return true;
  Avise(QStringLiteral("Problemas obteniendo parámetro nemotécnico depositante"));
  return false;
}

void Avise(const QString& texto) {
  plataforma::Beep();
  plataforma::MsgBox(texto, plataforma::vbQuestion);
}

QString Resumen(const QString& hecho, const QString& numero, int titulos) {
  if (titulos <= 0) return hecho + QStringLiteral(": operación ") + numero + QStringLiteral(" completa");
  return hecho + QStringLiteral(": ") + QString::number(titulos) + QStringLiteral(" título(s) de la operación ") + numero;
}

bool HayFila(const QString& sql) {
  ModUtil::EjecuteSql(sql);
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  return hay;
}

void Desmarque(QRadioButton* opcion) {
  opcion->setAutoExclusive(false);
  opcion->setChecked(false);
  opcion->setAutoExclusive(true);
}

void Centre(QWidget* pantalla) {
  if (const QScreen* s = pantalla->screen()) pantalla->move(s->availableGeometry().center() - pantalla->rect().center());
}

void CrezcaConContenido(QWidget* pantalla) {
  if (pantalla->layout()) pantalla->layout()->activate();
  auto* marco = qobject_cast<QMdiSubWindow*>(pantalla->parentWidget());
  plataforma::AjusteAlContenido(marco ? static_cast<QWidget*>(marco) : pantalla);
}

}  // namespace ControlesOrden
