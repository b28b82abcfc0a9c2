#include "intl/assignment/CIPRREVE.h"

#include <QVBoxLayout>

#include "foundation/COMUNES.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace ciprreve_cpp {

enum Columna { kIsin, kInteres, kAmortizacion, kCargo, kNeto, kVencimiento, kEmisor, kInstrumento, kFechaPago };

struct DefColumna {
  const char* arriba;
  const char* abajo;
  int ancho;  // twips; 0 hidden
  const char* formato;
};

const DefColumna kColumnas[] = {
    {"Isin", "", 1500, ""},          {"Interés", "", 1290, "#,##0.00"},  {"Amortización", "", 1290, "#,##0.00"},
    {"Cargo por", "servicio", 1290, "#,##0.00"}, {"Neto", "", 1290, "#,##0.00"},
    {"Fecha de", "vencimiento", 990, ""},      {"NEM_EMI", "", 0, ""},           {"NEM_INS", "", 0, ""},
    {"FECHA_PAGO", "", 0, ""}};

QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

}  // namespace ciprreve_cpp

CIPRREVE::CIPRREVE(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIPRREVE"));
  setWindowTitle(QStringLiteral("Reversión de vencimientos distribuídos"));
  BarraMenu = new plataforma::BarraHerramientas(this);
  BarraMenu->setObjectName(QStringLiteral("BarraMenu"));
  BarraMenu->AgregueBoton(QStringLiteral("buscar"), QStringLiteral("Refrescar los datos"));
  BarraMenu->AgregueBoton(QStringLiteral("eliminar"), QStringLiteral("Revertir los vencimientos seleccionados"));
  BarraMenu->AgregueBoton(QStringLiteral("salir"), QStringLiteral("Finalizar"));
  Vencimientos = new plataforma::Cuadricula(this);
  Vencimientos->setObjectName(QStringLiteral("Vencimientos"));
  Vencimientos->FijeColumnas(static_cast<int>(std::size(ciprreve_cpp::kColumnas)));
  for (int c = 0; c < static_cast<int>(std::size(ciprreve_cpp::kColumnas)); ++c) {
    const ciprreve_cpp::DefColumna& d = ciprreve_cpp::kColumnas[c];
    if (*d.abajo)
      Vencimientos->FijeTituloColumna(c, QString::fromUtf8(d.arriba), QString::fromUtf8(d.abajo));
    else
      Vencimientos->FijeTituloColumna(c, QString::fromUtf8(d.arriba));
    if (d.ancho == 0) Vencimientos->FijeColumnaOculta(c, true);
    else Vencimientos->FijeAnchoColumna(c, d.ancho / COMUNES::kTwipsPorPixel);
    if (*d.formato) {
      Vencimientos->FijeFormatoColumna(c, ModUtil::Formato(QString::fromLatin1(d.formato)));
      Vencimientos->FijeAlineacionColumna(c, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  Vencimientos->setSelectionMode(QAbstractItemView::MultiSelection);
  Vencimientos->setSelectionBehavior(QAbstractItemView::SelectRows);
  Mensajes = new plataforma::BarraEstado(1, this);
  Mensajes->setObjectName(QStringLiteral("Mensajes"));
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  columna->addWidget(Vencimientos, 1);
  columna->addWidget(Mensajes);
  connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this,
          [this](const QString& clave) { BarraMenu_ButtonClick(clave); });
}

void CIPRREVE::CargueVencimientos() {
  Vencimientos->Limpie();
  ModUtil::EjecuteSql(QStringLiteral("execute custodia..sp_INT_VencimPorReversar"));
  while (Funciones_Varias::HayFila()) {
    QStringList fila;
    for (int c = 1; c <= 9; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
    Vencimientos->AgregueFila(fila);
  }
  if (Vencimientos->CantidadFilas() == 0)
    plataforma::MsgBox(QStringLiteral("No hay vencimientos disponibles para reversar"));
  else
    Vencimientos->SeleccioneFilas(0, Vencimientos->CantidadFilas() - 1);
}

void CIPRREVE::BarraMenu_ButtonClick(const QString& clave) {
  const QString k = clave.toLower();
  if (k == QLatin1String("buscar")) CargueVencimientos();
  else if (k == QLatin1String("eliminar")) Reverse();
  else if (k == QLatin1String("salir")) close();
}

// Always the first selected row: a reversed one leaves the grid, a refused one the selection.
void CIPRREVE::Reverse() {
  if (!Funciones_Varias::Pregunte(QStringLiteral("Reversará los vencimientos seleccionados en la cuadrícula"),
                                  QStringLiteral("desea proceder"), QStringLiteral("Reversión de vencimientos")))
    return;
  for (int fila = Vencimientos->SiguienteSeleccionada(-1); fila >= 0; fila = Vencimientos->SiguienteSeleccionada(-1)) {
    Mensajes->FijeTextoPanel(1, QStringLiteral("Reversando vencimientos de emisión ") +
                                    Vencimientos->Texto(fila, ciprreve_cpp::kIsin));
    if (ReverseFila(fila)) Vencimientos->ElimineFila(fila);
    else Vencimientos->DeseleccioneFilas(fila, fila);
    Mensajes->FijeTextoPanel(1, QString());
  }
}

bool CIPRREVE::ReverseFila(int fila) {
  const auto celda = [this, fila](int c) { return Vencimientos->Texto(fila, c).trimmed(); };
  const QStringList partes = {
      QStringLiteral("execute custodia..sp_INT_ReversaVencimientos"),
      QStringLiteral("@emisor=") + ciprreve_cpp::Literal(celda(ciprreve_cpp::kEmisor)),
      QStringLiteral(",@instrumento=") + ciprreve_cpp::Literal(celda(ciprreve_cpp::kInstrumento)),
      QStringLiteral(",@serie=") + ciprreve_cpp::Literal(celda(ciprreve_cpp::kIsin)),
      QStringLiteral(",@fecha_vencimiento=") + ciprreve_cpp::Literal(Funciones_Varias::ConviertaFechaSql(celda(ciprreve_cpp::kVencimiento))),
      QStringLiteral(",@nueva_fecha_pago=") + ciprreve_cpp::Literal(celda(ciprreve_cpp::kFechaPago)),
      QStringLiteral(",@proceso='CIMAREVE'"),
      QStringLiteral(",@sistema='VORTA'"),
      QStringLiteral(",@empresa=") + ciprreve_cpp::Literal(ModUtil::DevuelvaParametro("t")),
      QStringLiteral(",@usuario=") + ciprreve_cpp::Literal(ModUtil::DevuelvaParametro("u"))};
  ModUtil::EjecuteSql(partes.join(QStringLiteral("\r\n")));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(
        QStringLiteral("Favor reportar a MARBO/KTL: hubo problemas al tratar de reversar vencimientos de la emisión ") +
        celda(ciprreve_cpp::kIsin));
    return false;
  }
  const bool rechazo = Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("-1");
  const QString mensaje = Funciones_Varias::DevuelvaColumna(2);
  ModUtil::CanceleResultados();
  if (rechazo) plataforma::MsgBox(mensaje);
  return !rechazo;
}
