/*
 * Gives guarantee screens their common pieces: the periodicity list, date boxes, the server's date
 * and the builders of labelled controls. The functions keep no state of their own beyond the fixed
 * list; widgets belong to the parent passed in. Those that query the server read their row and
 * release the result before returning. EscojaOperacion gets its answer from the pick list through
 * the global gOperacionAyuda.
 */
#include "repo/guarantees/CamposGarantia.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Controles.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "repo/guarantees/MSHLPGAR.h"

namespace CamposGarantia {

// The order is part of the contract: IndicePeriodicidad falls back on position 6, the " 0" item,
// and LleneListaPeriodicidad selects position 0, "12".
const QStringList& Periodicidades() {
  static const QStringList items{QStringLiteral("12"), QStringLiteral(" 6"), QStringLiteral(" 4"), QStringLiteral(" 3"),
                                 QStringLiteral(" 2"), QStringLiteral(" 1"), QStringLiteral(" 0"), QStringLiteral("84")};
  return items;
}

int IndicePeriodicidad(const QString& perio) {
  bool ok = false;
  const int n = perio.trimmed().toInt(&ok);
  // Items are two characters wide, so the number is padded before the search: "6" becomes " 6" and
  // gives 1, "84" gives 7. A 5 is not found, and zero or a text that is no number is not searched
  // at all; these give 6.
  const int i = ok && n != 0 ? static_cast<int>(Periodicidades().indexOf(QString::number(n).rightJustified(2, QLatin1Char(' ')))) : -1;
  return i >= 0 ? i : 6;
}

void LleneListaPeriodicidad(QComboBox* lista) {
  // Emptied first, so that filling the same list twice does not double its items.
  lista->clear();
  lista->addItems(Periodicidades());
  lista->setCurrentIndex(0);
}

void MuestreFecha(plataforma::CajaMascara* caja, const QString& texto) {
  // The text must be a real date: 31/02 of any year fails to parse and leaves the box empty.
  const QDate fecha = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
  caja->FijeTexto(fecha.isValid() ? fecha.toString(QStringLiteral("dd-MM-yyyy")) : QString());
}

plataforma::CajaMascara* CajaFecha(QWidget* padre, const char* nombre) {
  auto* c = new plataforma::CajaMascara(padre);
  c->setObjectName(QLatin1String(nombre));
  // Eight digits and two dashes, the same shape MuestreFecha writes; the two must change together.
  c->FijeMascara(QStringLiteral("##-##-####"));
  plataforma::FijeAnchoPara(c, QStringLiteral("00-00-0000"));
  return c;
}

// Both texts work in two directions: they are sent as arguments and then overwritten. Without a
// row they keep what the caller put in them.
void FechaHora(QString& fecha, QString& hora, const QString& estilo) {
  ModUtil::EjecuteSql(QStringLiteral("execute bursatil..sp_fecha_hora ") + ModUtil::EncierreEnComillas(fecha) +
                      QStringLiteral(", ") + ModUtil::EncierreEnComillas(hora) + QStringLiteral(", ") +
                      ModUtil::EncierreEnComillas(estilo));
  if (Funciones_Varias::HayFila()) {
    fecha = Funciones_Varias::DevuelvaColumna(1);
    hora = Funciones_Varias::DevuelvaColumna(2);
  }
  ModUtil::CanceleResultados();
}

QString HoyYTipoCambio() {
  QString fecha, hora;
  FechaHora(fecha, hora, QStringLiteral("1"));
  // Turns yyyy-mm-dd into dd-mm-yyyy by position: day from 8, month from 5, year from the first
  // four. The query below needs this order, since style 105 of convert writes dates that way.
  const QString hoy = fecha.mid(8, 2) + QLatin1Char('-') + fecha.mid(5, 2) + QLatin1Char('-') + fecha.left(4);
  ModUtil::EjecuteSql(QStringLiteral("select venta from bursatil..GETIPCAM where convert(char(10),fecha,105) = ") +
                      ModUtil::EncierreEnComillas(hoy) + QStringLiteral(" and cod_mone = '02' "));
  const bool hay = Funciones_Varias::HayFila();
  // Released before the message opens. A missing rate only warns; the date is returned all the
  // same.
  ModUtil::CanceleResultados();
  if (!hay) plataforma::MsgBox(QStringLiteral("No existen los tipos de cambio del dia, favor consultar a la Bolsa..."));
  return hoy;
}

QString Formatee(const QString& valor, const char* mascara) {
  // Blank text returns early, so that a missing value does not appear as a formatted number.
  return valor.trimmed().isEmpty() ? QString() : ModUtil::FormateeConMascara(valor.trimmed(), QString::fromLatin1(mascara));
}

QLineEdit* Caja(QWidget* padre, const char* nombre, bool soloLectura) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QLatin1String(nombre));
  if (soloLectura) plataforma::FijeSoloLectura(c, true);
  return c;
}

QLabel* Fila(QGridLayout* rejilla, int fila, int par, const char* texto, QWidget* control, QWidget* segundo) {
  // The label belongs to the widget that holds the grid, so the grid must already be set on one.
  // Pair 0 uses columns 0 and 1, pair 1 uses columns 2 and 3.
  auto* etiqueta = new QLabel(QString::fromUtf8(texto), rejilla->parentWidget());
  etiqueta->setBuddy(control);
  rejilla->addWidget(etiqueta, fila, 2 * par);
  if (!segundo) {
    rejilla->addWidget(control, fila, 2 * par + 1);
    return etiqueta;
  }
  // Two controls share the one cell; the second takes the spare width.
  auto* juntos = new QHBoxLayout;
  juntos->addWidget(control);
  juntos->addWidget(segundo, 1);
  rejilla->addLayout(juntos, fila, 2 * par + 1);
  return etiqueta;
}

CajaOperacion Operacion(QGridLayout* rejilla, std::function<void()> alClic, std::function<void()> alSalir) {
  QWidget* marco = rejilla->parentWidget();
  CajaOperacion c{new EtiquetaClic(QStringLiteral("No. Operación:"), marco), Caja(marco, "txtopera", false)};
  c.etiqueta->setObjectName(QStringLiteral("Label7"));
  c.etiqueta->setBuddy(c.caja);
  c.etiqueta->alClic = std::move(alClic);
  c.caja->setMaxLength(10);
  rejilla->addWidget(c.etiqueta, 0, 0);
  rejilla->addWidget(c.caja, 0, 1);
  // The handlers capture this pointer by value, because the local c is gone once the function
  // returns.
  QLineEdit* caja = c.caja;
  plataforma::InstaleEntrada(caja, [caja] { ModUtil::Sel(caja); });
  plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) {
    if (tecla != 13) return ModUtil::AD(caja, tecla, 0);
    // Enter is swallowed here and replaced by a Tab, which moves the focus and so runs the exit
    // handler.
    tecla = 0;
    CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
  });
  plataforma::InstaleSalida(caja, std::move(alSalir));
  return c;
}

bool EscojaOperacion(QWidget* padre, QLineEdit* operacion) {
  // The label can still be clicked while the box is disabled, so the box decides whether the list
  // opens.
  if (!operacion->isEnabled()) return false;
  // Emptied first: if the list is closed without a choice, an earlier operation would otherwise be
  // taken for the new one.
  gOperacionAyuda.clear();
  MSHLPGAR lista(padre);
  plataforma::MuestreModal(lista);
  if (gOperacionAyuda.isEmpty()) return false;
  operacion->setText(gOperacionAyuda);
  return true;
}

}  // namespace CamposGarantia
