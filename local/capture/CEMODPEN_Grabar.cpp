// Checking, numbering, saving and deleting a pending operation.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "local/capture/CEDENOMI.h"
#include "local/capture/CEMODPEN.h"
#include "local/capture/GlobalesTitulos.h"
#include "local/capture/ReglasOperacion.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"

using ModUtil::EncierreEnComillas;
using ModUtil::NumeroDecimal;
using ReglasOperacion::kFechaVacia;

namespace cemodpen_grabar_cpp {

const QString& kSentoria = CEMODPEN::kSentoria;
const QString& kSalto = CEMODPEN::kSalto;

// Stops the check or the save: message, beep when asked, focus on the box when it is open.
bool Falle(const QString& texto, QWidget* foco = nullptr, bool pite = true, int icono = plataforma::vbQuestion) {
  if (pite) plataforma::Beep();
  plataforma::MsgBox(texto, icono, kSentoria);
  if (foco && foco->isEnabled()) foco->setFocus();
  return false;
}

NumeroDecimal Valor(const QString& texto) { return ModUtil::LeaNumero(texto).value_or(NumeroDecimal()); }

bool Llena(const plataforma::CajaMascara* f) { return f->Texto() != kFechaVacia; }

// A number for the argument list: null when empty or no number.
QString Numero(const QString& texto, const char* mascara) {
  const auto n = ModUtil::LeaNumero(texto);
  return n ? ModUtil::FormateeConMascara(*n, QLatin1String(mascara)) : QStringLiteral("null");
}

// A literal, or null when the value is none.
QString LiteralONulo(const QString& valor) { return valor.isNull() ? QStringLiteral("null") : EncierreEnComillas(valor); }

QString Marca(bool marcada) { return marcada ? QStringLiteral("S") : QStringLiteral("N"); }

}  // namespace cemodpen_grabar_cpp

void CEMODPEN::AsigneNumeroOperacion() {
  QString nuevo(14, QLatin1Char('*'));
  mskFec_Operacion->FijeTexto(hoy_);
  opMP->setAutoExclusive(false);
  opMP->setChecked(false);
  opMP->setAutoExclusive(true);
  opMP->setEnabled(false);
  opMS->setChecked(true);
  mskFec_Operacion->setEnabled(false);
  ModUtil::EjecuteSql(QStringLiteral(" execute marbo..sp_Consec ") + EncierreEnComillas(QStringLiteral("04")) +
                      QLatin1Char(',') + EncierreEnComillas(QStringLiteral("OTRA")) + QLatin1Char(',') +
                      EncierreEnComillas(QStringLiteral("OTRA")) + QLatin1Char(',') +
                      EncierreEnComillas(QStringLiteral("OTRA FUENTE")));
  if (Funciones_Varias::HayFila()) nuevo = Funciones_Varias::DevuelvaColumna(1).trimmed();
  ModUtil::CanceleResultados();
  // Without a number the box shows every asterisk: the user sees that none was drawn.
  const QString numero = nuevo + QStringLiteral("00");
  txtNum_Operacion->setMaxLength(std::max(txtNum_Operacion->maxLength(), static_cast<int>(numero.size())));
  txtNum_Operacion->setText(numero);
  txtNum_Operacion->setEnabled(false);
  modo_ = 1;
}

bool CEMODPEN::ValideOperacion() {
  verificacionFallida_ = true;
  if (txtNum_Operacion->text().trimmed().isEmpty())
    return cemodpen_grabar_cpp::Falle(QStringLiteral("Se debe especificar el número de la operación pendiente"), txtNum_Operacion);
  // The asterisks of a number the numbering did not draw would not fit the stored number: nothing is sent.
  if (txtNum_Operacion->text().contains(QLatin1Char('*')))
    return cemodpen_grabar_cpp::Falle(
        QStringLiteral("No se pudo asignar número a la operación pendiente, favor limpie la pantalla e intente de nuevo"));
  if (txtNm_Instru->text().trimmed().isEmpty()) return cemodpen_grabar_cpp::Falle(QStringLiteral("Instrumento no fue digitado"), txtNm_Instru);
  if (txtNm_Emisor->text().trimmed().isEmpty()) return cemodpen_grabar_cpp::Falle(QStringLiteral("Emisor no fue digitado"), txtNm_Emisor);
  for (QLineEdit* monto : {txtVal_Facial, txtSaldo})
    if (!monto->text().trimmed().isEmpty() && !ModUtil::LeaNumero(monto->text()))
      return cemodpen_grabar_cpp::Falle(QStringLiteral(" El monto ") + monto->text().trimmed() +
                       QStringLiteral(" no es un número válido, favor verifique"),
                   monto);
  if (cemodpen_grabar_cpp::Valor(txtVal_Facial->text()) < cemodpen_grabar_cpp::Valor(txtSaldo->text())) {
    MensajeExceso();
    if (txtSaldo->isEnabled()) txtSaldo->setFocus();
    return false;
  }
  if (!QDate::fromString(mskFec_Operacion->Texto(), QStringLiteral("dd-MM-yyyy")).isValid()) {
    mskFec_Operacion->setEnabled(true);
    return cemodpen_grabar_cpp::Falle(QStringLiteral("No Digitó la fecha de Operación"), mskFec_Operacion, false);
  }
  fechaOperacion_ = ReglasOperacion::FechaRegistro(mskFec_Operacion->Texto());
  const QDate plazo = QDate::fromString(mskFec_Plazo->Texto(), QStringLiteral("dd-MM-yyyy"));
  fechaPlazo_ = plazo.isValid() && plazo.year() != 1900 ? ReglasOperacion::FechaRegistro(mskFec_Plazo->Texto())
                                                        : QStringLiteral(" ");
  const NumeroDecimal periodo = cemodpen_grabar_cpp::Valor(txtPeriodo->text()), tasa = cemodpen_grabar_cpp::Valor(mskTasa_Facial->text());
  const bool intereses = cemodpen_grabar_cpp::Llena(mskFec_Int);
  const int info = plataforma::vbInformation;
  if (periodo > 0 && !mskTasa_Facial->text().trimmed().isEmpty() && !intereses) {
    mskFec_Int->setEnabled(true);
    mskFec_Int->FijeMascara(QStringLiteral("##-##-####"));
    mskFec_Int->FijeTexto(QString());
    return cemodpen_grabar_cpp::Falle(QStringLiteral("Indicó Periodicidad  y la Tasa Facial pero no indicó la Fecha de Interes"), mskFec_Int,
                 true, info);
  }
  if (periodo > 0 && tasa.EsCero() && intereses) {
    mskTasa_Facial->clear();
    return cemodpen_grabar_cpp::Falle(QStringLiteral("Indicó la Fecha de Interes y la Periodicidad pero no la Tasa Facial"), mskTasa_Facial,
                 true, info);
  }
  if (periodo.EsCero() && tasa > 0 && intereses) {
    txtPeriodo->clear();
    return cemodpen_grabar_cpp::Falle(QStringLiteral("Indicó la Fecha de Interes y la Tasa Facial pero no la Periodicidad"), txtPeriodo, true,
                 info);
  }
  if (periodo > 0 && tasa.EsCero() && !intereses)
    return cemodpen_grabar_cpp::Falle(QStringLiteral("Indicó Periodicidad pero no indicó Fecha de Interes ni Tasa Facial"), nullptr, true, info);
  const bool depC = !txtDep_Compra->text().trimmed().isEmpty(), sucC = !txtSuc_Compra->text().trimmed().isEmpty();
  if (!depC && !sucC) return cemodpen_grabar_cpp::Falle(QStringLiteral("Debe indicar la Sucursal de Compra y el Depositante Comprador"), txtDep_Compra);
  if (!depC) return cemodpen_grabar_cpp::Falle(QStringLiteral("Si indicó la Sucursal de Compra debe indicar el Depositante Comprador"), txtDep_Compra);
  if (!sucC) return cemodpen_grabar_cpp::Falle(QStringLiteral("Si indicó el Depositante Comprador debe indicar la Sucursal de Compra"), txtSuc_Compra);
  const bool depV = !txtDep_Vendedor->text().trimmed().isEmpty(), sucV = !txtSuc_Venta->text().trimmed().isEmpty();
  if (!depV && !sucV) return cemodpen_grabar_cpp::Falle(QStringLiteral("Dede de indicar la Sucursal de Venta y el Depositante Vendedor"), txtDep_Vendedor);
  if (!sucV) return cemodpen_grabar_cpp::Falle(QStringLiteral("Si indicó el Depositante Vendedor debe indicar la Sucursal de Venta"), txtSuc_Venta);
  if (!depV) return cemodpen_grabar_cpp::Falle(QStringLiteral("Si indicó la Sucursal de Venta debe indicar el Depositante Vendedor"), txtDep_Vendedor);
  if (opMARBO->isChecked()) {
    const bool cus = !cbCust_Sale->text().trimmed().isEmpty(), sub = !cbSub_Sale->text().trimmed().isEmpty();
    if (sub && !cus) return cemodpen_grabar_cpp::Falle(QStringLiteral("Indicó la Sub-Custodia pero no la Custodia"));
    if (cus && !sub) return cemodpen_grabar_cpp::Falle(QStringLiteral("Indicó la Custodia pero no la Sub-Custodia"));
  }
  if (cemodpen_grabar_cpp::Llena(mskFec_Venc)) {
    const qlonglong venc = ReglasOperacion::FechaRegistro(mskFec_Venc->Texto()).toLongLong();
    if (cemodpen_grabar_cpp::Llena(mskFec_Plazo) && ReglasOperacion::FechaRegistro(mskFec_Plazo->Texto()).toLongLong() > venc) {
      const QString texto = QStringLiteral("Fecha de Plazo ") + mskFec_Plazo->Texto() + QStringLiteral(" es Mayor a ") +
                            cemodpen_grabar_cpp::kSalto + QStringLiteral(" Fecha de Vencimiento  ") + mskFec_Venc->Texto();
      mskFec_Plazo->FijeTexto(QString());
      return cemodpen_grabar_cpp::Falle(texto);
    }
    if (cemodpen_grabar_cpp::Llena(mskFec_Int) && ReglasOperacion::FechaRegistro(mskFec_Int->Texto()).toLongLong() > venc) {
      const QString texto = QStringLiteral("Fecha de Intereses ") + mskFec_Int->Texto() + QStringLiteral(" es Mayor a ") +
                            cemodpen_grabar_cpp::kSalto + QStringLiteral(" Fecha de Vencimiento  ") + mskFec_Venc->Texto();
      mskFec_Int->FijeTexto(QString());
      return cemodpen_grabar_cpp::Falle(texto, mskFec_Int);
    }
  }
  gNumeroOperacionTitulos = txtNum_Operacion->text();
  gFechaOperacionTitulos = mskFec_Operacion->Texto();
  gSaldoOperacionTitulos = cemodpen_grabar_cpp::Valor(txtSaldo->text());
  gDepositanteTitulos = txtDep_Vendedor->text();
  gSucursalTitulos = txtSuc_Venta->text();
  verificacionFallida_ = false;
  return true;
}

// The values the save works out before the call; false when a requirement stops it.
bool CEMODPEN::PrepareValores() {
  valorVencimiento_ = valorIntereses_ = valorEmision_ = QString();
  const QString instrumento = txtNm_Instru->text().trimmed();
  const QString el = QStringLiteral("El instrumento ") + instrumento;
  if (cemodpen_grabar_cpp::Valor(mskTasa_Facial->text()).EsCero()) {
    txtPeriodo->setText(QStringLiteral("0"));
    valorIntereses_ = QStringLiteral(" ");
  }
  if (txtnem_lug->text().trimmed().isEmpty())
    return cemodpen_grabar_cpp::Falle(QStringLiteral("Debe establecer nemotécnico de lugar de custodia"), nullptr, false);
  if (requiereEmision_) {
    if (!cemodpen_grabar_cpp::Llena(mskfec_emi)) return cemodpen_grabar_cpp::Falle(el + QStringLiteral(" requiere la Fecha de emisión "), mskfec_emi, false);
    valorEmision_ = ReglasOperacion::FechaRegistro(mskfec_emi->Texto());
  }
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_datos_instrumentos ") + QStringLiteral(" @nem_ins = ") +
                      EncierreEnComillas(instrumento));
  if (!Funciones_Varias::HayFila()) return true;
  QStringList c{QString()};
  for (int i = 1; i <= 17; ++i) c << Funciones_Varias::DevuelvaColumna(i).trimmed();
  ModUtil::CanceleResultados();
  using E = ReglasOperacion::ExigenciasTipo;
  const E e = ReglasOperacion::Exigencias(c[7]);
  const NumeroDecimal periodo = cemodpen_grabar_cpp::Valor(txtPeriodo->text()), tasa = cemodpen_grabar_cpp::Valor(mskTasa_Facial->text());
  auto tome = [](E::Valor regla, plataforma::CajaMascara* caja, QString& valor) {
    if (regla == E::Blanco) valor = QStringLiteral(" ");
    else if (regla == E::Fecha && cemodpen_grabar_cpp::Llena(caja)) valor = ReglasOperacion::FechaRegistro(caja->Texto());
    else if (regla == E::Fecha) valor = QString();
  };
  if (e.exigeVencimiento && !cemodpen_grabar_cpp::Llena(mskFec_Venc))
    return cemodpen_grabar_cpp::Falle(el + QStringLiteral(" requiere la Fecha de vencimiento "), mskFec_Venc, false);
  tome(e.vencimiento, mskFec_Venc, valorVencimiento_);
  const bool pideIntereses = e.interesesSiAmbos ? !periodo.EsCero() && !tasa.EsCero() : !periodo.EsCero() || !tasa.EsCero();
  if (e.exigeIntereses && pideIntereses && !cemodpen_grabar_cpp::Llena(mskFec_Int))
    return cemodpen_grabar_cpp::Falle(el + QStringLiteral(" requiere la Fecha de Interes "), mskFec_Int, false);
  tome(e.intereses, mskFec_Int, valorIntereses_);
  if (e.exigeEmision && !cemodpen_grabar_cpp::Llena(mskfec_emi))
    return cemodpen_grabar_cpp::Falle(el + QStringLiteral(" requiere la Fecha de Emisión "), mskfec_emi, false);
  if (e.emision == E::Fecha) tome(e.emision, mskfec_emi, valorEmision_);
  const bool conAval = c[15] == QLatin1String("S") || c[8] == QLatin1String("S");
  if (!conAval) txtNm_Aval->clear();
  else if (txtNm_Aval->text().trimmed().isEmpty())
    return cemodpen_grabar_cpp::Falle(el + QStringLiteral(" requiere un Aval ") + cemodpen_grabar_cpp::kSalto, nullptr, false);
  ckFluctuante->setChecked(c[9] == QLatin1String("S"));
  if (c[6] != QLatin1String("2")) txtPrecio->setText(QStringLiteral("0"));
  else if (txtPrecio->text().trimmed().isEmpty())
    return cemodpen_grabar_cpp::Falle(el + QStringLiteral(" requiere de Cantidad ") + cemodpen_grabar_cpp::kSalto, txtPrecio, false);
  return true;
}

QString CEMODPEN::Argumentos() const {
  const auto L = [](const QString& t) { return EncierreEnComillas(t.trimmed()); };
  const QString destino = opVendedor->isChecked() ? L(QStringLiteral("03"))
                          : opComprador->isChecked() ? L(QStringLiteral("01"))
                          : opMARBO->isChecked()     ? L(QStringLiteral("02"))
                                                     : QStringLiteral("null");
  const QString fuente = opOtra->isChecked()  ? L(QStringLiteral("3"))
                         : opKTL->isChecked() ? L(QStringLiteral("1"))
                         : opORV->isChecked() ? L(QStringLiteral("2"))
                                              : QStringLiteral("null");
  // The currency code goes as the text the table holds ("01"), never as a number that a
  // char column would store as "1 ".
  const QString moneda = cbomoneda->currentText().left(2).trimmed();
  const QString monto = QStringLiteral("##############0.00");
  const std::pair<const char*, QString> args[] = {
      {"@num_ope", L(txtNum_Operacion->text())},
      {"@fec_ope", L(fechaOperacion_)},
      {"@ind_mer", L(opMP->isChecked() ? QStringLiteral("P") : QStringLiteral("S"))},
      {"@nem_emi", L(txtNm_Emisor->text())},
      {"@nem_ins", L(txtNm_Instru->text())},
      {"@nem_ava", L(txtNm_Aval->text())},
      {"@tas_fac", cemodpen_grabar_cpp::Numero(mskTasa_Facial->text(), "##0.0000")},
      {"@precio", cemodpen_grabar_cpp::Numero(txtPrecio->text(), "##########0.00")},
      {"@perio", cemodpen_grabar_cpp::Numero(txtPeriodo->text(), "00")},
      {"@fec_ven", cemodpen_grabar_cpp::LiteralONulo(valorVencimiento_)},
      {"@fec_int", cemodpen_grabar_cpp::LiteralONulo(valorIntereses_)},
      {"@fec_pla", EncierreEnComillas(fechaPlazo_)},
      {"@val_fa", ModUtil::FormateeConMascara(cemodpen_grabar_cpp::Valor(txtVal_Facial->text()), monto)},
      {"@sal_pen", ModUtil::FormateeConMascara(cemodpen_grabar_cpp::Valor(txtSaldo->text()), monto)},
      {"@pue_com", L(txtDep_Compra->text())},
      {"@suc_com", L(txtSuc_Compra->text())},
      {"@pue_ven", L(txtDep_Vendedor->text())},
      {"@suc_ven", L(txtSuc_Venta->text())},
      {"@mon_liq", moneda.isEmpty() ? QStringLiteral("null") : EncierreEnComillas(moneda)},
      {"@cus_sal", L(cbCust_Sale->text())},
      {"@sub_sal", L(cbSub_Sale->text())},
      {"@gar_rec", cemodpen_grabar_cpp::Numero(txtGar_Recompra->text(), "###0.000")},
      {"@dia_rec", L(txtDias_Rec->text())},
      {"@ind_paq", L(cemodpen_grabar_cpp::Marca(ckPaquete->isChecked()))},
      {"@des_tit", destino},
      {"@ind_flu", L(cemodpen_grabar_cpp::Marca(ckFluctuante->isChecked()))},
      {"@ind_amo", L(cemodpen_grabar_cpp::Marca(ckAmortizable->isChecked()))},
      {"@est_ope", L(QStringLiteral("000"))},
      {"@ind_fue", fuente},
      {"@ope_ant", QStringLiteral("''")},
      {"@nem_lug", EncierreEnComillas(txtnem_lug->text())},
      {"@fec_emi", cemodpen_grabar_cpp::LiteralONulo(valorEmision_)},
      {"@timestamp", ModUtil::FormateeTimestamp(version_)},
      {"@sistema", QStringLiteral("'MARBO'")},
      {"@cod_pro", QStringLiteral("'CEMODPEN'")},
      {"@nem_emp", L(ModUtil::DevuelvaParametro("t"))},
      {"@usuario", L(ModUtil::DevuelvaParametro("u"))},
  };
  QStringList lista;
  for (const auto& [nombre, valor] : args) lista << QLatin1String(nombre) + QLatin1Char('=') + valor;
  return ModUtil::NormaliceArgumentos(lista.join(QLatin1Char(',')));
}

void CEMODPEN::CmdAceptar_Click() {
  if (!ValideOperacion()) return;
  if (modo_ == 1 || modo_ == 2) GrabeOperacion(modo_);
}

void CEMODPEN::GrabeOperacion(int modo) {
  if (!PrepareValores()) return;
  if (modo == 1 && cemodpen_grabar_cpp::Valor(txtSaldo->text()).EsCero())
    return void(cemodpen_grabar_cpp::Falle(QStringLiteral("Saldo no puede ser CERO"), txtSaldo));
  const QString procedimiento = modo == 1 ? QStringLiteral("marbo..sp_Alta_CEOPENDI") : QStringLiteral("marbo..sp_Cambio_CEOPENDI");
  if (!ModUtil::EjecuteSqlVerificado(QStringLiteral("execute ") + procedimiento + QLatin1Char(' ') + Argumentos())) {
    cemodpen_grabar_cpp::Falle(QStringLiteral("La actualización de la operación ") + txtNum_Operacion->text() +
              QStringLiteral(", no fue exitosa, favor verifique"),
          nullptr, true, plataforma::vbCritical);
    return;
  }
  AbraDenominaciones();
  if (Tag == QLatin1String("1")) Tag.clear();
  ReiniciePantalla();
}

void CEMODPEN::AbraDenominaciones() {
  if (gNumeroOperacionTitulos.isEmpty() || gFechaOperacionTitulos.isEmpty()) return;
  CEDENOMI dialogo(*this);
  plataforma::MuestreModal(dialogo);
}

// Only a loaded operation is deleted, and only after the user says so.
void CEMODPEN::CmdBorrar_Click() {
  if (modo_ != 2 && modo_ != 3) return;
  const QString numero = txtNum_Operacion->text().trimmed();
  if (estado_ > QLatin1String("001") && estado_ < QLatin1String("007")) {
    plataforma::MsgBox(QStringLiteral("Operación ") + numero + QStringLiteral(" ya está recibida por MARBO, NO se permite eliminarla"),
                       plataforma::vbQuestion, CEMODPEN::kSentoriaAparte);
    return;
  }
  if (plataforma::MsgBox(QStringLiteral("¿Desea eliminar la operación pendiente ") + numero + QLatin1Char('?'),
                         plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2,
                         cemodpen_grabar_cpp::kSentoria) != plataforma::vbYes)
    return;
  if (!RetireOperacion(numero)) {
    cemodpen_grabar_cpp::Falle(QStringLiteral("La eliminación de la operación ") + numero + QStringLiteral(", no fue exitosa, favor verifique"),
          nullptr, true, plataforma::vbCritical);
    return;
  }
  modo_ = 3;
  ReiniciePantalla();
  if (mskFec_Operacion->isEnabled()) mskFec_Operacion->setFocus();
}

bool CEMODPEN::RetireOperacion(const QString& numero) {
  const QString argumentos = QStringLiteral("@num_ope=") + EncierreEnComillas(numero) +
                             QStringLiteral(",@sistema='MARBO',@cod_pro='CEMODPEN',@nem_emp=") +
                             EncierreEnComillas(ModUtil::DevuelvaParametro("t")) + QStringLiteral(",@usuario=") +
                             EncierreEnComillas(ModUtil::DevuelvaParametro("u"));
  return ModUtil::EjecuteSqlVerificado(QStringLiteral("execute marbo..sp_Baja_CEOPENDI ") +
                                       ModUtil::NormaliceArgumentos(argumentos));
}
