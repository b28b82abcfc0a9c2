#include "intl/transfers/CIPRTAMA.h"

#include <QAction>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/transfers/CuentasAnotacion.h"
#include "intl/transfers/RejillaCampos.h"
#include "picklists/CICDOPAN.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

namespace ciprtama_cpp {

using ModUtil::NumeroDecimal;

const QString kSalto = QStringLiteral("\r\n");

QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

}  // namespace ciprtama_cpp

CIPRTAMA::Accion CIPRTAMA::DecidaAccion(const ciprtama_cpp::NumeroDecimal& m, const ciprtama_cpp::NumeroDecimal& o) {
  const ciprtama_cpp::NumeroDecimal cero;
  if (m == cero && o > cero) return Accion::Baja;
  if (m != o && o > cero) return Accion::Cambio;
  // A line already in the movement and left as it was needs nothing.
  if (m > cero && o == cero) return Accion::Alta;
  return Accion::Ninguna;
}

CIPRTAMA::CIPRTAMA(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRTAMA"));
  setWindowTitle(QStringLiteral("Asignación de valores a una movimiento de anotación"));
  // "otra", "todos" and "ninguno" are hidden in the design and nothing shows them.
  Menu = CreeBarra(this, "Menu", {{"confirmar", "Aplicar seleción a la venta"}, {"salir", "Terminar"}});
  Menu->Boton(QStringLiteral("confirmar"))->setVisible(false);

  RejillaCampos campos(this, 1);
  txOperacion = campos.CajaConClic("txOperacion", "etNumeroOperacion", QStringLiteral("Número de operación"),
                                   [this] { EscojaOperacion(); }, &etNumeroOperacion);
  txOperacion->setMaxLength(12);
  Titulos = CreeCuadricula(this, "Titulos",
                           {"Anotación", "Dep", "Suc", "Cliente", "Título", "Cupón", "Anotado", "Movimiento", "Saldo",
                            "custodio", "cuenta", "serie (cod_emi)", "emisor", "instrumento", "monto original"});
  for (int c : {kAnotado, kMovimiento, kSaldo})
    Titulos->FijeFormatoColumna(c, ModUtil::Formato(QStringLiteral("#,##0.00")));
  Titulos->FijeEditable(true);
  BarraEstado = new plataforma::BarraEstado(1, this);
  BarraEstado->setObjectName(QStringLiteral("BarraEstado"));

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Menu);
  columna->addWidget(campos.Widget());
  columna->addWidget(Titulos, 1);
  columna->addWidget(BarraEstado);

  connect(Menu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Tecla(k); });
  connect(Titulos, &plataforma::Cuadricula::AntesDeEditar, this,
          [](int, int columna, bool& impedir) { impedir = columna != kMovimiento; }, Qt::DirectConnection);
  connect(Titulos, &plataforma::Cuadricula::CeldaPorAceptar, this,
          [this](int fila, int columna, const QString& texto, bool& rechazar) {
            if (columna == kMovimiento) AcepteMonto(fila, texto, rechazar);
          },
          Qt::DirectConnection);
  plataforma::InstaleSalida(txOperacion, [this] { SalgaOperacion(); });
}

void CIPRTAMA::Cargue() {
  const QString numero = QString::number(pMov_anotacion);
  ModUtil::EjecuteSql(QStringLiteral("select tipo_movimiento, convert(char(8),fecha,112) from "
                                     "custodia..INT_MOVIMIENTO_ANOTACION") +
                      ciprtama_cpp::kSalto + QStringLiteral("where mov_anotacion=") + numero);
  if (Funciones_Varias::HayFila()) {
    const QString tipo = Funciones_Varias::DevuelvaColumna(1).trimmed();
    // Any other letter takes no amount: it would move the annotated amount threefold.
    signo_ = tipo == QLatin1String("C") ? 1 : (tipo.isEmpty() || tipo == QLatin1String("D")) ? -1 : 0;
    setWindowTitle(QStringLiteral("Asignación de valores al movimiento a anotación número ") + numero);
  } else {
    signo_ = 0;
    plataforma::MsgBox(QStringLiteral("Movimiento ") + numero + QStringLiteral(" no está registrado"));
    txOperacion->setEnabled(false);
  }
  ModUtil::CanceleResultados();
}

void CIPRTAMA::EscojaOperacion() {
  // Once lines are loaded the operation stays the one they belong to.
  if (!txOperacion->isEnabled()) return;
  CICDOPAN lista(this);
  lista.pOperacion = txOperacion;
  plataforma::MuestreModal(lista);
}

void CIPRTAMA::SalgaOperacion() {
  Funciones_Varias::RelleneCampo(txOperacion, 12, QStringLiteral("0"), false, true);
  if (!txOperacion->isEnabled() || txOperacion->text().trimmed().isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("execute custodia..sp_INT_ValoresMovAnotaOpe") + ciprtama_cpp::kSalto +
                      QStringLiteral(" @mov_anotacion=") + QString::number(pMov_anotacion) + ciprtama_cpp::kSalto +
                      QStringLiteral(",@operacion=") + ciprtama_cpp::Literal(txOperacion->text()));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("Operación no está registrada"));
    return;
  }
  Menu->Boton(QStringLiteral("confirmar"))->setVisible(true);
  txOperacion->setEnabled(false);
  do {
    QStringList fila;
    for (int c = 1; c <= kColumnas; ++c) fila << Funciones_Varias::DevuelvaColumna(c).trimmed();
    Titulos->AgregueFila(fila);
  } while (Funciones_Varias::HayFila());
  Titulos->setFocus();
}

QString CIPRTAMA::Celda(int fila, int columna) const { return Titulos->Texto(fila, columna).trimmed(); }

ciprtama_cpp::NumeroDecimal CIPRTAMA::Monto(int fila, int columna) const {
  return ModUtil::LeaNumero(Celda(fila, columna)).value_or(ciprtama_cpp::NumeroDecimal());
}

void CIPRTAMA::Avise(const QString& texto) {
  plataforma::MsgBox(texto, plataforma::vbCritical);
  Titulos->setFocus();
}

bool CIPRTAMA::CuentaPermitida(int fila) {
  const int indicador = CuentasAnotacion::IndicadorCuentaPropia();
  if (CuentasAnotacion::CuentaPermitida(Celda(fila, kDep), Celda(fila, kSuc), Celda(fila, kCliente), indicador))
    return true;
  Avise(indicador == 1 ? QStringLiteral("Cuenta seleccionada no es cuenta propia, no se permite realizar el "
                                        "movimiento a la anotación")
                       : QStringLiteral("Cuenta seleccionada no es cuenta de terceros, no se permite realizar el "
                                        "movimiento a la anotación"));
  return false;
}

// The typed amount v is checked against the annotated amount in exact decimals.
void CIPRTAMA::AcepteMonto(int fila, const QString& texto, bool& rechazar) {
  rechazar = true;
  if (signo_ == 0) {
    plataforma::MsgBox(QStringLiteral("Tipo de movimiento incorrecto"), plataforma::vbOKOnly,
                       QStringLiteral("No se acepta"));
    return;
  }
  const std::optional<ciprtama_cpp::NumeroDecimal> v = ModUtil::LeaNumero(texto);
  if (!v || *v <= ciprtama_cpp::NumeroDecimal()) {
    plataforma::MsgBox(QStringLiteral("El monto del movimiento debe ser positivo o mayor a cero"));
    return;
  }
  const ciprtama_cpp::NumeroDecimal saldo = Monto(fila, kAnotado) + ciprtama_cpp::NumeroDecimal(signo_) * *v;
  if (saldo < ciprtama_cpp::NumeroDecimal()) {
    plataforma::MsgBox(QStringLiteral("Monto anotado no puede quedar negativo"), plataforma::vbOKOnly,
                       QStringLiteral("No se acepta"));
    return;
  }
  if (!CuentaPermitida(fila)) return;
  Titulos->FijeTexto(fila, kSaldo, ModUtil::FormateeConMascara(saldo, QStringLiteral("0.00")));
  rechazar = false;
}

void CIPRTAMA::Tecla(const QString& clave) {
  BarraEstado->FijeTextoPanel(1, QString());
  const QString k = clave.toLower();
  if (k == QLatin1String("confirmar")) Confirme();
  else if (k == QLatin1String("salir")) close();
}

QString CIPRTAMA::Descripcion(int fila) const {
  QString d;
  if (!Celda(fila, kCupon).isEmpty()) d += QStringLiteral("cupón ") + Celda(fila, kCupon) + QStringLiteral(", ");
  if (!Celda(fila, kTitulo).isEmpty()) d += QStringLiteral("título ") + Celda(fila, kTitulo) + QStringLiteral(", ");
  return d + QStringLiteral("anotación ") + Celda(fila, kAnotacion) + QStringLiteral(" del cliente ") +
         Celda(fila, kCliente);
}

// Each line is applied as its own step: an applied line takes its amount as the loaded one, so
// a second confirmation after a failure does not send it again.
void CIPRTAMA::Confirme() {
  for (int fila = 0; fila < Titulos->CantidadFilas(); ++fila) {
    const Accion accion = DecidaAccion(Monto(fila, kMovimiento), Monto(fila, kOriginal));
    if (accion == Accion::Ninguna) continue;
    if (!CuentaPermitida(fila)) return;
    const QString descripcion = Descripcion(fila);
    BarraEstado->FijeTextoPanel(1, QStringLiteral("Procesando ") + descripcion);
    if (!EnvieLinea(fila, accion)) {
      const QString verbo = accion == Accion::Baja     ? QStringLiteral("eliminar")
                            : accion == Accion::Cambio ? QStringLiteral("modificar")
                                                       : QStringLiteral("agregar");
      const QString fallo = QStringLiteral("No se pudo ") + verbo + QStringLiteral(" ") + descripcion;
      plataforma::MsgBox(fallo);
      BarraEstado->FijeTextoPanel(1, fallo);
      return;
    }
    Titulos->FijeTexto(fila, kOriginal, Celda(fila, kMovimiento));
  }
  Reinicie();
}

bool CIPRTAMA::EnvieLinea(int fila, Accion accion) {
  ModUtil::EjecuteSql(Sentencia(fila, accion));
  bool exito = false;
  if (Funciones_Varias::HayFila()) {
    const std::optional<ciprtama_cpp::NumeroDecimal> r = ModUtil::LeaNumero(Funciones_Varias::DevuelvaColumna(1));
    exito = r && r->EsCero();
  }
  ModUtil::CanceleResultados();
  return exito;
}

QString CIPRTAMA::TextoBitacora(int fila, const QString& letra, int columnaMonto) const {
  const bool cupon = !Celda(fila, kCupon).isEmpty();
  const bool titulo = !cupon && !Celda(fila, kTitulo).isEmpty();
  const QString cliente = Celda(fila, kCliente);
  QStringList t = {letra, QStringLiteral("INT_MOV_ANOTACION_") + (cupon    ? QStringLiteral("CUPON")
                                                                  : titulo ? QStringLiteral("TITULO")
                                                                           : QStringLiteral("CUSTODIA")),
                   Celda(fila, kAnotacion), QString::number(pMov_anotacion), cliente.left(3), cliente.right(3),
                   txOperacion->text(), Celda(fila, kDep), Celda(fila, kSuc)};
  if (cupon || titulo) t << Celda(fila, kTitulo);
  if (cupon) t << Celda(fila, kCupon);
  if (!cupon && !titulo)
    t << Celda(fila, kCustodio) << Celda(fila, kCuenta) << Celda(fila, kSerie) << Celda(fila, kEmisor)
      << Celda(fila, kInstrumento);
  t << Monto(fila, columnaMonto).Texto();
  return t.join(QLatin1Char(','));
}

// The procedure by the line's kind and the action, its arguments one a line.
QString CIPRTAMA::Sentencia(int fila, Accion accion) const {
  const bool cupon = !Celda(fila, kCupon).isEmpty();
  const bool titulo = !cupon && !Celda(fila, kTitulo).isEmpty();
  const QString operacion = accion == Accion::Alta ? QStringLiteral("alta")
                            : accion == Accion::Cambio ? QStringLiteral("cambio")
                                                       : QStringLiteral("baja");
  const QString clase = cupon    ? QStringLiteral("CUPON")
                        : titulo ? QStringLiteral("TITULO")
                        : accion == Accion::Cambio ? QStringLiteral("CS")
                                                   : QStringLiteral("CUSTODIA");
  const QString nombre = (QStringLiteral("sp_") + operacion + QStringLiteral("_INT_MOV_ANOTACION_") + clase).left(30);
  const QString cliente = Celda(fila, kCliente);
  QStringList a = {
      QStringLiteral("execute custodia..") + nombre,
      QStringLiteral(" @anotacion=") + ModUtil::FormateeNumeroSql(Celda(fila, kAnotacion)),
      QStringLiteral(",@mov_anotacion=") + QString::number(pMov_anotacion),
      QStringLiteral(",@cod_cta=") + ciprtama_cpp::Literal(cliente.left(3)),
      QStringLiteral(",@cod_sub=") + ciprtama_cpp::Literal(cliente.right(3)),
      QStringLiteral(",@operacion=") + ciprtama_cpp::Literal(txOperacion->text()),
      QStringLiteral(",@nem_dep=") + ciprtama_cpp::Literal(Celda(fila, kDep)),
      QStringLiteral(",@nem_suc=") + ciprtama_cpp::Literal(Celda(fila, kSuc)),
  };
  if (cupon || titulo) a << QStringLiteral(",@titulo=") + ciprtama_cpp::Literal(Celda(fila, kTitulo));
  if (cupon) a << QStringLiteral(",@cupon=") + ciprtama_cpp::Literal(Celda(fila, kCupon));
  if (!cupon && !titulo)
    a << QStringLiteral(",@cod_custodio=") + ModUtil::FormateeNumeroSql(Celda(fila, kCustodio))
      << QStringLiteral(",@num_cuenta=") + ciprtama_cpp::Literal(Celda(fila, kCuenta))
      << QStringLiteral(",@cod_emi=") + ciprtama_cpp::Literal(Celda(fila, kSerie))
      << QStringLiteral(",@nem_emi=") + ciprtama_cpp::Literal(Celda(fila, kEmisor))
      << QStringLiteral(",@nem_ins=") + ciprtama_cpp::Literal(Celda(fila, kInstrumento));
  const int columnaMonto = accion == Accion::Baja ? kOriginal : kMovimiento;
  a << QStringLiteral(",@monto=") + Monto(fila, kMovimiento).Texto()
    << QStringLiteral(",@sistema='VORTA'") << QStringLiteral(",@cod_pro='CIMAMOAN'")
    << QStringLiteral(",@nem_emp=") + ciprtama_cpp::Literal(gSiglaEmpresa)
    << QStringLiteral(",@usuario=") + ciprtama_cpp::Literal(ModUtil::DevuelvaParametro("u"))
    << QStringLiteral(",@datos_antes=") +
           (accion == Accion::Cambio ? ciprtama_cpp::Literal(TextoBitacora(fila, QStringLiteral("MA"), kOriginal))
                                     : QStringLiteral("null"))
    << QStringLiteral(",@datos_despues=") +
           ciprtama_cpp::Literal(TextoBitacora(fila, accion == Accion::Alta     ? QStringLiteral("I")
                                       : accion == Accion::Cambio ? QStringLiteral("M")
                                                                  : QStringLiteral("E"),
                                 columnaMonto));
  return a.join(ciprtama_cpp::kSalto);
}

void CIPRTAMA::Reinicie() {
  Menu->Boton(QStringLiteral("confirmar"))->setVisible(false);
  Titulos->Limpie();
  txOperacion->setEnabled(true);
  txOperacion->clear();
  txOperacion->setFocus();
}
