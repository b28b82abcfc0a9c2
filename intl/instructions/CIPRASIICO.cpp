#include "intl/instructions/CIPRASIICO.h"

#include <QApplication>
#include <QFile>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTextStream>
#include <QVBoxLayout>

#include "foundation/CIUTARCH.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ObjetoGeneral.h"
#include "intl/instructions/MontosDistribucion.h"
#include "picklists/CICDCUENTA.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"

namespace ciprasiico_cpp {

const BotonPantalla kBotones[] = {
    {"confirmar", "Aplicar detalle"},
    {"agregar", "Agregar una línea de detalle"},
    {"borrar", "Eliminar las asignaciones seleccionadas"},
    {"buscar", "Búsqueda de código de cliente"},
    {"importar", "Cargar archivo ascii"},
    {"salir", "Salir sin confirmar cambios"},
};

using Numero = ModUtil::NumeroDecimal;

// The account's name as the grid shows it; the exchange and the regulator never see names.
QString NombreCuenta(const QString& depositante, const QString& sucursal, const QString& cuenta, bool& encontrado) {
  const QString nombre = Funciones_Varias::DevuelvaNombreCuenta(depositante, sucursal, cuenta, encontrado);
  if (!encontrado) return QStringLiteral("* Código de cliente incorrecto *");
  const QString tipo = ModUtil::DevuelvaParametro("i");
  if (tipo == QLatin1String("BOLSA") || tipo == QLatin1String("REGUL")) return QStringLiteral("ACCESO RESTRINGIDO");
  return nombre;
}

// A client code of a file: a number gets leading zeros to six digits, other text stays.
QString CodigoDeArchivo(const QString& campo) {
  static const QRegularExpression kDigitos(QStringLiteral("^[0-9]+$"));
  return kDigitos.match(campo).hasMatch() && campo.size() < 6 ? campo.rightJustified(6, QLatin1Char('0')) : campo;
}

}  // namespace ciprasiico_cpp

CIPRASIICO::CIPRASIICO(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRASIICO"));
  setWindowTitle(QStringLiteral("Asignación de clientes a instrucción de compra"));
  Toolbar1 = CreeBarra(this, "Toolbar1", ciprasiico_cpp::kBotones);
  connect(Toolbar1, &plataforma::BarraHerramientas::BotonPulsado, this,
          [this](const QString& clave) { Toolbar1_ButtonClick(clave); });
  Clientes = CreeCuadricula(this, "Clientes", {"Cliente", "Nombre", "Monto"});
  Clientes->FijeFormatoColumna(kMonto, ModUtil::Formato(QStringLiteral("#,##0.00")));
  Clientes->FijeAlineacionColumna(kMonto, Qt::AlignRight | Qt::AlignVCenter);
  Clientes->FijeEditable(true);
  Montos = new MontosDistribucion(this);
  Avance = new QProgressBar(this);
  Avance->setObjectName(QStringLiteral("Avance"));
  Avance->hide();

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Toolbar1);
  columna->addWidget(Clientes, 1);
  columna->addWidget(Montos);
  columna->addWidget(Avance);

  connect(Clientes, &plataforma::Cuadricula::AntesDeEditar, this,
          [this](int, int columna, bool& impedir) { impedir = !pPuedeModificar || columna == kNombre; });
  connect(Clientes, &plataforma::Cuadricula::CeldaPorAceptar, this,
          [this](int linea, int columna, const QString& texto, bool& rechazar) { Revise(linea, columna, texto, rechazar); });
  connect(Clientes, &plataforma::Cuadricula::CeldaCambio, this, [this](int linea, int columna) {
    if (linea != reescritura_.linea || columna != reescritura_.columna) return;
    const QString texto = reescritura_.texto;
    reescritura_ = {};
    Clientes->FijeTexto(linea, columna, texto);
    if (columna == kCliente) MuestreNombreCliente(linea);
  });
}

int CIPRASIICO::Muestre() {
  Cargue();
  return plataforma::MuestreModal(*this);
}

void CIPRASIICO::Cargue() {
  Montos->FijeFacial(pFacial);
  Montos->FijeAsignado(ciprasiico_cpp::Numero());
  Clientes->Limpie();
  if (DetalleClientes)
    for (const claCliente& c : *DetalleClientes) {
      AgregueLinea(c.Cliente, c.Monto);
      MuestreNombreCliente(Clientes->CantidadFilas() - 1, false);
      Montos->Sume(c.Monto);
    }
  if (Clientes->CantidadFilas() == 0) AgregueLinea(QString(), ciprasiico_cpp::Numero());
  for (const char* clave : {"confirmar", "agregar", "borrar", "buscar"}) {
    Funciones_Varias::MuestreBoton(Toolbar1, QString::fromLatin1(clave), pPuedeModificar);
    Toolbar1->Boton(QString::fromLatin1(clave))->setEnabled(pPuedeModificar);
  }
}

void CIPRASIICO::AgregueLinea(const QString& cliente, const ciprasiico_cpp::Numero& monto, int posicion) {
  Clientes->AgregueFila({cliente, QString(), monto.Texto()}, posicion);
}

ciprasiico_cpp::Numero CIPRASIICO::MontoLinea(int linea) const {
  return ModUtil::LeaNumero(Clientes->Texto(linea, kMonto)).value_or(ciprasiico_cpp::Numero());
}

void CIPRASIICO::ElimineLinea(int linea) {
  Montos->Sume(-MontoLinea(linea));
  Clientes->ElimineFila(linea);
}

void CIPRASIICO::MuestreNombreCliente(int linea, bool conPitido) {
  bool encontrado = false;
  Clientes->FijeTexto(linea, kNombre, ciprasiico_cpp::NombreCuenta(pDepositante, pSucursal, Clientes->Texto(linea, kCliente), encontrado));
  if (!encontrado && conPitido) Funciones_Varias::Pite();
}

// A code is kept as six characters, zeros on the left; an amount must be a positive number.
void CIPRASIICO::Revise(int linea, int columna, const QString& texto, bool& rechazar) {
  reescritura_ = {};
  if (columna == kCliente) {
    reescritura_ = {linea, columna, Funciones_Varias::Rellene(texto, 6, QStringLiteral("0"), false, false)};
    return;
  }
  if (columna != kMonto) return;
  const auto monto = ModUtil::LeaNumero(texto);
  if (!monto || *monto <= ciprasiico_cpp::Numero()) {
    plataforma::MsgBox(QStringLiteral("Monto incorrecto"), plataforma::vbOKOnly, QStringLiteral("No se acepta el dato"));
    rechazar = true;
    return;
  }
  Montos->Sume(*monto - MontoLinea(linea));
  reescritura_ = {linea, columna, monto->Texto()};
}

void CIPRASIICO::Toolbar1_ButtonClick(const QString& boton) {
  const QString clave = boton.trimmed().toLower();
  if (clave == QLatin1String("salir")) {
    reject();
  } else if (clave == QLatin1String("importar")) {
    Importe();
  } else if (!pPuedeModificar) {
    return;
  } else if (clave == QLatin1String("agregar")) {
    Agregue();
  } else if (clave == QLatin1String("borrar")) {
    Borre();
  } else if (clave == QLatin1String("buscar")) {
    Busque();
  } else if (clave == QLatin1String("confirmar")) {
    Confirme();
  }
}

// In place of the current line, which moves down; after the last one from the first line.
void CIPRASIICO::Agregue() {
  const int actual = Clientes->FilaActual();
  AgregueLinea(QString(), ciprasiico_cpp::Numero(), actual > 0 ? actual : -1);
}

// The selected lines, else the current one; nothing when there is neither.
void CIPRASIICO::Borre() {
  std::vector<int> lineas = Clientes->FilasSeleccionadas();
  if (lineas.empty() && Clientes->FilaActual() >= 0) lineas.push_back(Clientes->FilaActual());
  for (auto l = lineas.rbegin(); l != lineas.rend(); ++l) ElimineLinea(*l);
}

void CIPRASIICO::Busque() {
  Clientes->TermineEdicion();  // the list starts from what is being typed
  const int linea = Clientes->FilaActual();
  if (linea < 0 || Clientes->ColumnaActual() != kCliente) return;
  ObjetoGeneral depositante{pDepositante, {}}, sucursal{pSucursal, {}}, cuenta{Clientes->Texto(linea, kCliente), {}};
  CICDCUENTA lista(this);
  lista.pDepositante = &depositante;
  lista.pSucursal = &sucursal;
  lista.pCuenta = &cuenta;
  plataforma::MuestreModal(lista);
  Clientes->FijeTexto(linea, kCliente, cuenta.Text);
  MuestreNombreCliente(linea);
}

// The first line that stops the confirmation, after the empty ones were dropped; -1 when none.
int CIPRASIICO::LineaRechazada() {
  for (int l = 0; l < Clientes->CantidadFilas();) {
    const QString codigo = Clientes->Texto(l, kCliente);
    if (!(MontoLinea(l) > ciprasiico_cpp::Numero()) || Funciones_Varias::EsVacio(codigo)) {
      ElimineLinea(l);
      continue;
    }
    bool encontrado = false;
    Funciones_Varias::DevuelvaNombreCuenta(pDepositante, pSucursal, codigo, encontrado);
    if (!encontrado) {
      plataforma::MsgBox(QStringLiteral("El cliente [") + codigo + QStringLiteral("] no existe"));
      return l;
    }
    for (int otra = 0; otra < Clientes->CantidadFilas(); ++otra)
      if (otra != l && Clientes->Texto(otra, kCliente) == codigo) {
        plataforma::MsgBox(QStringLiteral("El cliente [") + codigo +
                           QStringLiteral("] ha sido nombrados dos veces, esto no espermitido, asigne un solo monto "
                                          "por cliente"));
        return l;
      }
    ++l;
  }
  return -1;
}

void CIPRASIICO::Confirme() {
  if (!Montos->Cuadra(Clientes)) return;
  if (const int l = LineaRechazada(); l >= 0) {
    Clientes->FijeFilaActual(l);
    Clientes->SeleccioneFilas(l, l);
    return;
  }
  if (DetalleClientes) {
    DetalleClientes->clear();
    for (int l = 0; l < Clientes->CantidadFilas(); ++l)
      DetalleClientes->push_back({Clientes->Texto(l, kCliente), MontoLinea(l), {}});
  }
  accept();
}

// The file replaces the lines; a line whose amount is no number is left out and counted.
void CIPRASIICO::Importe() {
  const QString nombre =
      CIUTARCH::Escoja(this, QStringLiteral("INST") + ModUtil::DevuelvaParametro("t") + QStringLiteral(".CSV"),
                       QStringLiteral("*.CSV"), QStringLiteral("Archivo para importación de distribución de clientes"));
  if (nombre.isEmpty()) return;
  QFile f(nombre);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  QStringList lineas;
  QTextStream entrada(&f);
  while (!entrada.atEnd()) lineas << entrada.readLine();
  Clientes->Limpie();
  Montos->FijeAsignado(ciprasiico_cpp::Numero());
  Avance->setValue(0);
  Avance->show();
  int omitidas = 0;
  for (int i = 0; i < lineas.size(); ++i) {
    QApplication::processEvents();
    Avance->setValue(static_cast<int>((i + 1) * 100LL / lineas.size()));
    const auto monto = ModUtil::LeaNumero(Funciones_Varias::ExtraigaCampo(lineas[i], 2));
    if (!monto) {
      ++omitidas;
      continue;
    }
    AgregueLinea(ciprasiico_cpp::CodigoDeArchivo(Funciones_Varias::ExtraigaCampo(lineas[i], 1)), *monto);
    MuestreNombreCliente(Clientes->CantidadFilas() - 1, false);
    Montos->Sume(*monto);
  }
  Avance->hide();
  Avance->setValue(0);
  if (omitidas > 0)
    plataforma::MsgBox(QString::number(omitidas) +
                       QStringLiteral(" línea(s) del archivo sin un monto válido no se importaron"));
}
