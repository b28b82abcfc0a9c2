#include "intl/assignment/FormaDivision.h"

#include <QVBoxLayout>

#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/ObjetoGeneral.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"

namespace forma_division_cpp {

const char* const kFilas[] = {"Total denominación", "Nueva partición", "Remanente"};

}  // namespace forma_division_cpp

FormaDivision::FormaDivision(QWidget* padre, bool enTitulos) : QDialog(padre), enTitulos_(enTitulos) {
  Toolbar1 = new plataforma::BarraHerramientas(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->AgregueBoton(QStringLiteral("aplicar"), QStringLiteral("Aceptar esta división"));
  Toolbar1->AgregueBoton(QStringLiteral("salir"), QStringLiteral("No aceptar la división"));
  connect(Toolbar1, &plataforma::BarraHerramientas::BotonPulsado, this,
          [this](const QString& clave) { Toolbar1_ButtonClick(clave); });

  Denominaciones = new plataforma::Cuadricula(this);
  Denominaciones->setObjectName(QStringLiteral("Denominaciones"));
  Denominaciones->FijeColumnas(4);
  const QString formato = enTitulos ? QStringLiteral("#,##0") : QStringLiteral("#,##0.00");
  if (enTitulos) {
    Denominaciones->FijeTituloColumna(1, QStringLiteral("Títulos"), QStringLiteral("disponibles"));
    Denominaciones->FijeTituloColumna(2, QStringLiteral("Títulos"), QStringLiteral("vendidos"));
  } else {
    Denominaciones->FijeTituloColumna(1, QStringLiteral("Disponible"));
    Denominaciones->FijeTituloColumna(2, QStringLiteral("Vendido"));
  }
  Denominaciones->FijeTituloColumna(3, QStringLiteral("Saldo"));
  for (int c = 1; c <= 3; ++c) {
    Denominaciones->FijeFormatoColumna(c, ModUtil::Formato(formato));
    Denominaciones->FijeAlineacionColumna(c, Qt::AlignRight | Qt::AlignVCenter);
  }
  Denominaciones->FijeEditable(true);
  connect(Denominaciones, &plataforma::Cuadricula::AntesDeEditar, this, [](int fila, int columna, bool& impedir) {
    impedir = fila != DivisionLinea::kNueva || (columna != DivisionLinea::kCantidad && columna != DivisionLinea::kVendido);
  });
  connect(Denominaciones, &plataforma::Cuadricula::CeldaPorAceptar, this,
          [this](int fila, int columna, const QString& texto, bool& rechazar) { Revise(fila, columna, texto, rechazar); });

  columna_ = new QVBoxLayout(this);
  columna_->setMenuBar(Toolbar1);
  columna_->addWidget(Denominaciones, 1);
}

int FormaDivision::Muestre() {
  Cargue();
  return plataforma::MuestreModal(*this);
}

void FormaDivision::Cargue() {
  division_ = std::make_unique<DivisionLinea>(pCantTotal, pCantVendido);
  Denominaciones->Limpie();
  for (const char* nombre : forma_division_cpp::kFilas) Denominaciones->AgregueFila({QString::fromUtf8(nombre), "", "", ""});
  MuestreFilas();
  Denominaciones->FijeFilaActual(DivisionLinea::kNueva, DivisionLinea::kCantidad);
}

void FormaDivision::MuestreFilas() {
  for (int f = 0; f < 3; ++f)
    for (int c = 1; c <= 3; ++c) Denominaciones->FijeTexto(f, c, QString::number(division_->Valor(f, c)));
}

// The rows follow an accepted edit; the edited cell itself takes the typed value afterwards.
void FormaDivision::Revise(int fila, int columna, const QString& texto, bool& rechazar) {
  if (fila != DivisionLinea::kNueva || !division_) return;
  const auto valor = ModUtil::LeaNumero(texto);
  if (!valor || !(valor->Redondeado(0) == *valor) || valor->negativo) {
    plataforma::MsgBox(enTitulos_ ? QStringLiteral("Cantidad de títulos incorrecta") : QStringLiteral("Monto incorrecto"));
    rechazar = true;
    return;
  }
  const QString mensaje = division_->Edite(columna, valor->Texto().toLongLong());
  if (!mensaje.isEmpty()) {
    plataforma::MsgBox(mensaje);
    rechazar = true;
    return;
  }
  MuestreFilas();
}

void FormaDivision::Toolbar1_ButtonClick(const QString& boton) {
  Denominaciones->TermineEdicion();
  const QString clave = boton.trimmed().toLower();
  if (clave == QLatin1String("aplicar")) {
    if (pNuevo) pNuevo->Text = Denominaciones->Texto(DivisionLinea::kNueva, DivisionLinea::kCantidad);
    if (pVendido) pVendido->Text = Denominaciones->Texto(DivisionLinea::kNueva, DivisionLinea::kVendido);
    accept();
  } else if (clave == QLatin1String("salir")) {
    reject();
  }
}
