#include "local/movements/GrillaDistribucion.h"

#include <QLineEdit>

#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/ConVal_Escoja.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

using ModUtil::NumeroDecimal;

namespace grilla_distribucion_cpp {

const QString kMascaraSuma = QStringLiteral("0000000000000000.00");

}  // namespace grilla_distribucion_cpp

GrillaDistribucion::GrillaDistribucion(QWidget* padre, const AjustesDistribucion& ajustes, QLineEdit* depositante,
                                       QLineEdit* sucursal, QLineEdit* cliente)
    : QObject(padre), ajustes_(ajustes), depositante_(depositante), sucursal_(sucursal), cliente_(cliente) {
  grilla_ = CreeCuadricula(padre, "OBSERVGRID", {"Cuenta", "Valor facial"});
  grilla_->FijeEditable(true);
  grilla_->FijeFormatoColumna(kMonto, ModUtil::Formato(QStringLiteral("#,##0.00")));
  connect(grilla_, &plataforma::Cuadricula::TeclaCelda, this, [this](int f, int c, int& t) { Tecla(f, c, t); });
  connect(grilla_, &plataforma::Cuadricula::CeldaCambio, this, [this](int f, int c) { CeldaCambio(f, c); });
  connect(grilla_, &plataforma::Cuadricula::DobleClicEn, this, [this](plataforma::ZonaCuadricula z, int f, int c) {
    if (z == plataforma::kZonaCelda) DobleClic(f, c);
  });
}

NumeroDecimal GrillaDistribucion::Monto(const QString& texto) {
  return ModUtil::LeaNumero(texto.trimmed()).value_or(NumeroDecimal());
}

NumeroDecimal GrillaDistribucion::Monto(int fila) const { return Monto(grilla_->Texto(fila, kMonto)); }

void GrillaDistribucion::AgregueLineaVacia() { grilla_->AgregueFila({QString(), QStringLiteral("0")}); }

bool GrillaDistribucion::BorreLineaActual() {
  if (grilla_->CantidadFilas() == 0) return false;
  const int fila = std::max(grilla_->FilaActual(), 0);
  grilla_->FijeFilaActual(fila, kCuenta);
  grilla_->ElimineFila(fila);
  return true;
}

void GrillaDistribucion::Tecla(int fila, int columna, int& tecla) {
  const bool montos = !MontosEditables || MontosEditables();
  if (tecla != 13) {
    if (columna == kMonto && !montos) tecla = 0;
    return;
  }
  tecla = 0;
  if (columna == kCuenta) return grilla_->FijeFilaActual(fila, kMonto);
  if (montos && Monto(fila) > 0 && !grilla_->Texto(fila, kCuenta).trimmed().isEmpty() &&
      fila == grilla_->CantidadFilas() - 1)
    AgregueLineaVacia();
  if (fila + 1 < grilla_->CantidadFilas()) grilla_->FijeFilaActual(fila + 1, kCuenta);
}

bool GrillaDistribucion::CuentaActiva(const QString& cuenta) {
  ModUtil::EjecuteSql(QStringLiteral("select cuenta from marbo..CECUENTA where estado = 'A' and nem_dep = ") +
                      ModUtil::EncierreEnComillas(depositante_->text()) + QStringLiteral(" and nem_suc = ") +
                      ModUtil::EncierreEnComillas(sucursal_->text()) + QStringLiteral(" and cod_cta+cod_sub = ") +
                      ModUtil::EncierreEnComillas(cuenta.trimmed()));
  const bool existe = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  return existe;
}

void GrillaDistribucion::CeldaCambio(int fila, int columna) {
  if (enCambio_) return;
  enCambio_ = true;
  const struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{enCambio_};
  if (columna == kMonto) {
    if (MontoCambiado) MontoCambiado(fila);
    return;
  }
  const QString cuenta = ModUtil::FormateeConMascara(grilla_->Texto(fila, kCuenta).trimmed(), QStringLiteral("000000"));
  grilla_->FijeTexto(fila, kCuenta, cuenta);
  if (CuentaActiva(cuenta)) return;
  if (ajustes_.pite) plataforma::Beep();
  plataforma::MsgBox(QStringLiteral("Cuenta digitada no existe o se encuentra inactiva"), plataforma::vbQuestion,
                     QStringLiteral("Sentoria"));
  grilla_->FijeTexto(fila, kCuenta, QString());
  grilla_->FijeFilaActual(fila, kCuenta);
}

void GrillaDistribucion::DobleClic(int fila, int columna) {
  if (columna != kCuenta || fila < 0) return;
  cliente_->clear();
  ConVal::EscojaCuentaDepositante(*depositante_, *sucursal_, *cliente_, false, true);
  if (cliente_->text().isEmpty()) return;
  grilla_->FijeTexto(fila, kCuenta, cliente_->text());
  grilla_->FijeFilaActual(fila, kMonto);
}

bool GrillaDistribucion::ValideMontos(const QString& facial) {
  NumeroDecimal suma;
  for (int f = 0; f < grilla_->CantidadFilas(); ++f) {
    if (grilla_->Texto(f, kCuenta).trimmed().isEmpty()) continue;
    if (!(Monto(f) > 0)) {
      plataforma::Beep();
      plataforma::MsgBox(QStringLiteral(" No se ha especificado el monto favor verifique"), plataforma::vbExclamation,
                         gNombreEmpresa);
      return false;
    }
    suma += ModUtil::RedondeeDecimal(Monto(f), 2);
  }
  if (ModUtil::FormateeConMascara(suma, grilla_distribucion_cpp::kMascaraSuma) == ModUtil::FormateeConMascara(Monto(facial), grilla_distribucion_cpp::kMascaraSuma))
    return true;
  if (ajustes_.pite) plataforma::Beep();
  plataforma::MsgBox(QString::fromUtf8(ajustes_.textoDiferencia), plataforma::vbCritical);
  grilla_->setFocus();
  return false;
}

bool GrillaDistribucion::CustodiaSinMovimiento(const QString& custodia, const QString& subCustodia) {
  ModUtil::EjecuteSql(QStringLiteral(" select nem_cus from marbo..CECUSTOD where nem_cus = ") +
                      ModUtil::EncierreEnComillas(custodia) + QStringLiteral(" and sub_cus = ") +
                      ModUtil::EncierreEnComillas(subCustodia) + QStringLiteral(" and pig_bol = 'S' and pig_dep = 'S'"));
  const bool pignorada = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (!pignorada) return false;
  if (ajustes_.pite) plataforma::Beep();
  plataforma::MsgBox(QStringLiteral(" Con está Custodia no se permite hacer ningún movimiento"), plataforma::vbCritical);
  return true;
}
