// The account screen's work on one account: clearing, the depositant, the list, reading one
// account, the checks before a save, and the save to the depository and the central registry.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Puntero.h"
#include "registry/CIMACUEN.h"
#include "registry/CUENTASWS.h"
#include "shell/GlobalesConsola.h"

using ModUtil::EncierreEnComillas;

namespace cimacuen_cuenta_cpp {

// Compared as text with the account number, so it matches only the six-digit form. SalgaCuenta
// pads a typed "0" to "000000", and that is how a short entry comes to count as the own account in
// AlmaceneCuenta.
const QString kPropia = QStringLiteral("000000");
// Starts with a space because AlmaceneCuenta appends it directly to "modificarse" or
// "registrarse".
const QString kNoRegistrada = QStringLiteral(
    " en Velmor Quadris, sistema se encuentra cerrado o no hay comunicación con servidor");

QString Parametro(const char* letra) { return ModUtil::DevuelvaParametro(letra); }

// The digit goes into the procedure call without quotes, unlike the text arguments around it.
QString Bit(const QCheckBox* marca) { return marca->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

// The length is compared first, then every character must be a digit: for three digits "007"
// passes, while "07" and "0A7" do not. Leading zeros count, which is why the text is tested and
// not its numeric value.
bool EsNumeroDe(const QString& texto, int digitos) {
  if (texto.size() != digitos) return false;
  for (QChar ch : texto)
    if (!ch.isDigit()) return false;
  return true;
}

}  // namespace cimacuen_cuenta_cpp

// Each entry is the type code, " - " and the description. TipoCodigo later cuts the code back out
// of that text, so a change to the format here must be matched there.
void CIMACUEN::LLENA_COMBOS() {
  ModUtil::EjecuteSql(QStringLiteral("select tipo + ' - ' + descripcion from custodia..GEN_TIPO_PERSONA order by tipo"));
  QStringList tipos;
  while (Funciones_Varias::HayFila()) tipos.append(Funciones_Varias::DevuelvaColumna(1).trimmed());
  // With no rows the combo keeps the entries it already had; it is cleared only once there is
  // something to replace them.
  if (tipos.isEmpty()) return;
  cotip_inv->clear();
  cotip_inv->addItems(tipos);
  cotip_inv->setCurrentIndex(0);
}

// Puts the form back to the start for another account and reloads the list. It wipes the controls
// that Llave, Base and LlameRegistro read, so a save must be finished with them before it calls
// this.
void CIMACUEN::LimpiePantalla() {
  CuentaLeida = false;
  ExentaAlMostrar = 0;
  // No type is selected after a clear, so the user has to choose one: EntreIdentificacion and
  // VERIFICA_DATOS both reject index -1.
  cotip_inv->setCurrentIndex(-1);
  // The search boxes are emptied along with the account's fields. This has to come before
  // llena_grid at the end, which reads them as filters.
  for (QLineEdit* c : {txNum_ced, txtNum_cta, txtDigito, txtDescripcion, txtEmail, txtHlpCuenta, txtHlpDepos,
                       txtHlpIdent, txtHlpDescripcion})
    c->clear();
  for (QCheckBox* m : {chkExtranjero, chkResidente, chkExenta}) m->setChecked(false);
  lblFecMod->clear();
  optActiva->setChecked(true);
  // MuestreCuenta locks these when it shows a stored account; entering a new one needs them open
  // again.
  for (QWidget* w : {static_cast<QWidget*>(txtNum_cta), static_cast<QWidget*>(cotip_inv),
                     static_cast<QWidget*>(txNum_ced), static_cast<QWidget*>(chkExtranjero),
                     static_cast<QWidget*>(chkResidente)})
    w->setEnabled(true);
  frmExenta->hide();
  Frame4->show();
  tabla->show();
  Exentos->Limpie();
  for (QLineEdit* c : {txtnum_ofi, txFecha, txtMotivo}) c->clear();
  // Zeroed after the exemption grid and its boxes are emptied, so the next account starts with no
  // exemption change pending.
  CambioExentos = 0;
  CuentaLeida = false;
  const bool libre = !SoloTerceros;
  if (SoloTerceros) {
    // The bound user's depositant and branch come from the session, not from what the screen held.
    // validaDepositante then looks the depositant up and fills the names, the entity and the
    // branch from the row it finds.
    txDepositante->setText(cimacuen_cuenta_cpp::Parametro("t"));
    txSucursal->setText(cimacuen_cuenta_cpp::Parametro("e"));
    validaDepositante();
    for (QWidget* w : {static_cast<QWidget*>(txtnum_ofi), static_cast<QWidget*>(txFecha),
                       static_cast<QWidget*>(txtMotivo), static_cast<QWidget*>(CmdBorraLinea)})
      w->setEnabled(false);
  } else {
    for (QLineEdit* c : {txDepositante, txSucursal, txNom_dep, txtnom_suc, txtEntidad}) c->clear();
  }
  // A bound user can change neither the depositant and branch nor the exempt mark. For other users
  // this also lifts the lock that MuestreCuenta put on the depositant and branch.
  for (QWidget* w : {static_cast<QWidget*>(txDepositante), static_cast<QWidget*>(txSucursal),
                     static_cast<QWidget*>(lblEntidad), static_cast<QWidget*>(chkExenta)})
    w->setEnabled(libre);
  llena_grid();
}

// Looks the depositant up among those in state 'A' and copies its names, entity and branch to the
// screen. The entity matters most: it becomes part of the account number in Base. Only the first
// row is used and the rest of the result is discarded. An empty box passes without a query, since
// VERIFICA_DATOS is what demands a depositant at saving time.
bool CIMACUEN::validaDepositante() {
  const QString depositante = txDepositante->text().trimmed();
  if (depositante.isEmpty()) return true;
  ModUtil::EjecuteSql(QStringLiteral("select nom_dep, nom_suc, entidad, nem_suc from marbo..CEDEPOSI where nem_dep = ") +
                      EncierreEnComillas(depositante) + QStringLiteral(" and estado = 'A'"));
  // A depositant that is stored but not in state 'A' ends here too, with the same message as one
  // that is not stored.
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("El depositante digitado no existe, favor verifique !"), plataforma::vbCritical,
                       gTitulo);
    txDepositante->clear();
    txDepositante->setFocus();
    return false;
  }
  txNom_dep->setText(Funciones_Varias::DevuelvaColumna(1).trimmed());
  txtnom_suc->setText(Funciones_Varias::DevuelvaColumna(2).trimmed());
  txtEntidad->setText(Funciones_Varias::DevuelvaColumna(3).trimmed());
  txSucursal->setText(Funciones_Varias::DevuelvaColumna(4).trimmed());
  ModUtil::CanceleResultados();
  return true;
}

// Builds one query from the session's limits and the four search boxes, then fills the grid in a
// single batch. Only states 'A' and 'S' are listed; an inactive or pending account can still be
// opened by typing its number, because SalgaCuenta looks it up without regard to state.
void CIMACUEN::llena_grid() {
  tabla->Limpie();
  plataforma::FijePuntero(plataforma::vbHourglass);
  // The description is fetched in two pieces, characters 1 to 250 and 251 to 300. The query
  // therefore returns ten columns for nine grid cells.
  QString sql = QStringLiteral(
      "select c.cuenta, c.nem_dep, c.nem_suc, substring(c.des_cta, 1, 250), substring(c.des_cta, 251, 50), c.tip_per, "
      "c.num_ced, c.cta_exe, c.residente, c.extranjero from marbo..CECUENTA c where c.estado in ('A', 'S')");
  // Unless session parameter "i" is "BOLSA", the list is held to the session's own depositant and
  // branch. The search boxes only add conditions with "and", so asking for another depositant
  // gives an empty list, not that depositant's accounts.
  if (cimacuen_cuenta_cpp::Parametro("i") != QLatin1String("BOLSA"))
    sql += QStringLiteral(" and c.nem_dep = ") + EncierreEnComillas(cimacuen_cuenta_cpp::Parametro("t")) +
           QStringLiteral(" and c.nem_suc = ") + EncierreEnComillas(cimacuen_cuenta_cpp::Parametro("e"));
  const QString cuenta = txtHlpCuenta->text().trimmed();
  const QString depositante = txtHlpDepos->text().trimmed();
  const QString cedula = txtHlpIdent->text().trimmed();
  // Put in upper case because the query compares it with the upper-case form of the stored text.
  const QString descripcion = txtHlpDescripcion->text().trimmed().toUpper();
  // The account number matches on any part of it, so "123" finds every account containing those
  // digits. The depositant and the identification must match in full.
  if (!cuenta.isEmpty()) sql += QStringLiteral(" and charindex(") + EncierreEnComillas(cuenta) + QStringLiteral(", c.cuenta) > 0");
  if (!depositante.isEmpty()) sql += QStringLiteral(" and c.nem_dep = ") + EncierreEnComillas(depositante);
  if (!cedula.isEmpty()) sql += QStringLiteral(" and c.num_ced = ") + EncierreEnComillas(cedula);
  // The search also covers des_suc, which the grid does not show, so a row may match on text the
  // user cannot see.
  if (!descripcion.isEmpty())
    sql += QStringLiteral(" and charindex(") + EncierreEnComillas(descripcion) +
           QStringLiteral(", upper(c.des_cta + c.des_suc)) > 0");
  sql += QStringLiteral(" order by c.nem_dep, c.cuenta");
  ModUtil::EjecuteSql(sql);
  std::vector<plataforma::ModeloCuadricula::Fila> filas;
  while (Funciones_Varias::HayFila()) {
    plataforma::ModeloCuadricula::Fila fila;
    // Cells are pushed in the order of ColumnaCuenta. EscojaCuenta reads them back by those names,
    // so the select list, this loop and the enum must change together.
    for (int c : {1, 2, 3}) fila.push_back(Funciones_Varias::DevuelvaColumna(c).trimmed().toStdString());
    // The two pieces are joined before trimming, so a space that falls at the cut between them is
    // not lost from the middle of the description.
    fila.push_back((Funciones_Varias::DevuelvaColumna(4) + Funciones_Varias::DevuelvaColumna(5)).trimmed().toStdString());
    for (int c : {6, 7, 8, 9, 10}) fila.push_back(Funciones_Varias::DevuelvaColumna(c).trimmed().toStdString());
    filas.push_back(std::move(fila));
  }
  tabla->AgregueFilas(std::move(filas));
  plataforma::FijePuntero(plataforma::vbDefault);
}

// The order matters: validaDepositante supplies the branch, and MuestreCuenta returns without
// reading anything unless depositant, branch and number are all filled.
void CIMACUEN::EscojaCuenta(int fila) {
  txDepositante->setText(tabla->Texto(fila, kEntidad));
  validaDepositante();
  // Takes the six characters after the first eight, leaving out the check digit that GuardeLocal
  // stores at the end. For example, "123456780012349" gives "001234".
  txtNum_cta->setText(tabla->Texto(fila, kCuenta).mid(8, 6));
  MuestreCuenta();
}

QString CIMACUEN::NumeroCuenta() const { return txtNum_cta->text().trimmed(); }

// The six-digit number is stored as two columns of three: "001234" becomes cod_cta '001' and
// cod_sub '234'. An unpadded "1234" would give '123' and '4' and miss the account. `alias` must
// bring its own dot, as in "c.", because it is put directly before each column name.
QString CIMACUEN::Llave(const QString& union_, const QString& alias) const {
  const QString numero = NumeroCuenta();
  return union_ + alias + QStringLiteral("nem_dep = ") + EncierreEnComillas(txDepositante->text().trimmed()) +
         QStringLiteral(" and ") + alias + QStringLiteral("nem_suc = ") + EncierreEnComillas(txSucursal->text().trimmed()) +
         QStringLiteral(" and ") + alias + QStringLiteral("cod_cta = ") + EncierreEnComillas(numero.left(3)) +
         QStringLiteral(" and ") + alias + QStringLiteral("cod_sub = ") + EncierreEnComillas(numero.mid(3, 3));
}

// Decides what a typed number means once the user has finished with it: a stored account is shown,
// while a new one gets its check digit.
void CIMACUEN::SalgaCuenta() {
  bool esNumero = false;
  const qlonglong numero = txtNum_cta->text().trimmed().toLongLong(&esNumero);
  // Pads to six digits, so "1234" becomes "001234"; extra leading zeros go too, so "0001234" gives
  // the same. Text that is not a number, or a negative one, stays as typed.
  if (esNumero && numero >= 0) txtNum_cta->setText(QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0')));
  if (txDepositante->text().trimmed().isEmpty() || txSucursal->text().trimmed().isEmpty() || NumeroCuenta().isEmpty())
    return;
  if (ModUtil::DevuelvaValor(QStringLiteral("select count(*) from marbo..CECUENTA") + Llave()).toInt() > 0) {
    MuestreCuenta();
    return;
  }
  // The check digit is computed over the whole base number, so it is left alone while any of the
  // four parts is missing.
  for (const QLineEdit* parte : {txttip_cta, txtEntidad, txtRelleno, txtNum_cta})
    if (parte->text().isEmpty()) return;
  llamaDigitoVerificador();
}

// Reads the account named by depositant, branch and number and fills the form from it. When it is
// not found, the account's fields stay as they are, CuentaLeida is not set, and only the exemption
// part is refreshed.
void CIMACUEN::MuestreCuenta() {
  const QString numero = NumeroCuenta();
  if (txDepositante->text().trimmed().isEmpty() || txSucursal->text().trimmed().isEmpty() || numero.isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_ObtieneCuenta @nem_dep=") +
                      Funciones_Varias::ConviertaValorSql(txDepositante->text().trimmed(), true) +
                      QStringLiteral(",@nem_suc=") + Funciones_Varias::ConviertaValorSql(txSucursal->text().trimmed(), true) +
                      QStringLiteral(",@cod_cta=") + EncierreEnComillas(numero.left(3)) + QStringLiteral(",@cod_sub=") +
                      EncierreEnComillas(numero.mid(3, 3)) + QStringLiteral(",@muestraDesc=1,@fuente=1"));
  if (Funciones_Varias::HayFila()) {
    // An empty first element makes c[n] the procedure's column n. All thirteen are copied out
    // before the result is discarded, and the controls are filled from the copy.
    QStringList c{QString()};
    for (int n = 1; n <= 13; ++n) c.append(Funciones_Varias::DevuelvaColumna(n));
    ModUtil::CanceleResultados();
    CuentaLeida = true;
    txtDescripcion->setText((c[4] + c[5]).trimmed());
    const QString estado = c[6].trimmed();
    // A state other than these four leaves the selected option as it was.
    if (estado == QLatin1String("A")) optActiva->setChecked(true);
    else if (estado == QLatin1String("N")) optInactiva->setChecked(true);
    else if (estado == QLatin1String("S")) optSuspendida->setChecked(true);
    else if (estado == QLatin1String("P")) optPendiente->setChecked(true);
    // Any value other than "0" ticks the mark; the same goes for the two below.
    chkExenta->setChecked(c[7].trimmed() != QLatin1String("0"));
    chkResidente->setChecked(c[8].trimmed() != QLatin1String("0"));
    chkExtranjero->setChecked(c[9].trimmed() != QLatin1String("0"));
    ModUtil::ValorCombo(cotip_inv, c[2].trimmed());
    txNum_ced->setText(c[3].trimmed());
    txtDigito->setText(c[1].trimmed());
    txtnum_ofi->setText(c[10].trimmed());
    txFecha->setText(c[11].trimmed());
    txtEmail->setText(c[12].trimmed());
    lblFecMod->setText(c[13].trimmed());
    // The key and the holder's data are locked, so editing a stored account cannot turn it into
    // another one. The e-mail address is not in the list and can still be changed.
    for (QWidget* w : {static_cast<QWidget*>(txDepositante), static_cast<QWidget*>(txSucursal),
                       static_cast<QWidget*>(txtNum_cta), static_cast<QWidget*>(txNum_ced),
                       static_cast<QWidget*>(cotip_inv), static_cast<QWidget*>(txtDescripcion),
                       static_cast<QWidget*>(chkResidente), static_cast<QWidget*>(chkExtranjero)})
      w->setEnabled(false);
    FrmEstado->setEnabled(estado != QLatin1String("S"));
  } else {
    ModUtil::CanceleResultados();
  }
  MuestreExentos();
  // Must follow the filling of the controls and MuestreExentos, so that loading does not pass for
  // a change by the user. VERIFICA_DATOS and AlmaceneCuenta read zero as "exemptions untouched".
  CambioExentos = 0;
}

// The holder can be identified only after the depositant, account and person type are given. The
// checks run in that order, and the first one missing stops the entry and takes the focus.
void CIMACUEN::EntreIdentificacion() {
  if (txDepositante->text().trimmed().isEmpty() || txSucursal->text().trimmed().isEmpty())
    return Avise(QStringLiteral("Favor seleccione un Depositante-Sucursal!"), txDepositante);
  if (NumeroCuenta().isEmpty()) return Avise(QStringLiteral("Favor seleccione un numero de cuenta!"), txtNum_cta);
  if (cotip_inv->currentIndex() < 0) return Avise(QStringLiteral("Favor seleccione un tipo de persona!"), cotip_inv);
  ModUtil::Sel(txNum_ced);
}

void CIMACUEN::Avise(const QString& texto, QWidget* foco) {
  plataforma::MsgBox(texto, plataforma::vbCritical, gTitulo);
  // The target may be locked, as the depositant box is for a bound user, and then the focus stays
  // where it is.
  if (foco->isEnabled()) foco->setFocus();
}

// Applies the rules from top to bottom and stops at the first that fails, showing its message and
// moving the focus to its control.
bool CIMACUEN::VERIFICA_DATOS() {
  const int error = plataforma::vbCritical;
  const int pregunta = plataforma::vbQuestion;
  const bool exenta = chkExenta->isChecked();
  // The order of the rows is part of the logic. The row without text ends the check with success
  // when CambioExentos is 0, so the rows above it hold for every save and those below only when
  // exemptions changed. The reason for the change is then required even if the exempt mark is off.
  // All conditions are evaluated while the table is built, before any message appears.
  const struct {
    bool falla;
    const char* texto;
    QWidget* foco;
    int icono;
  } reglas[] = {
      {txDepositante->text().trimmed().isEmpty(), "Debe indicar un Depositante", txDepositante, error},
      {txSucursal->text().trimmed().isEmpty(), "Debe indicar un Sucursal", txSucursal, error},
      {cotip_inv->currentIndex() < 0, "Debe indicar un tipo de persona", cotip_inv, error},
      {txNum_ced->text().trimmed().isEmpty(), "Debe indicar el Id del cliente", txNum_ced, error},
      {txtDescripcion->text().trimmed().isEmpty(), "Debe indicar una descripción", txtDescripcion, error},
      {NumeroCuenta().isEmpty(), "Debe indicar una cuenta", txtNum_cta, error},
      {txtDigito->text().trimmed().isEmpty(), "Debe indicar un digito verificador", txtDigito, error},
      {CambioExentos == 0, nullptr, nullptr, 0},
      {exenta && txtnum_ofi->text().trimmed().isEmpty(), "Debe digitar el número de oficio ", txtnum_ofi, pregunta},
      {exenta && txFecha->text().trimmed().isEmpty(), "Debe digitar la fecha de vencimiento ", txFecha, pregunta},
      {exenta && !VerifiqueExentos(),
       "Faltan datos por incluir en tabla de detalle de Emisor-moneda exentas, favor verifique", Exentos, pregunta},
      {txtMotivo->text().trimmed().isEmpty(), "Debe incluir motivo del cambio realizado", txtMotivo, pregunta},
  };
  for (const auto& r : reglas) {
    if (!r.falla) continue;
    if (!r.texto) return true;  // the exemption data did not change
    plataforma::MsgBox(QString::fromUtf8(r.texto), r.icono, r.icono == pregunta ? gNombreEmpresa : QString());
    if (r.foco->isEnabled()) r.foco->setFocus();
    return false;
  }
  return true;
}

// Relies on three-character type codes: "001 - X" gives "001". With nothing selected it gives an
// empty text.
QString CIMACUEN::TipoCodigo() const { return cotip_inv->currentText().left(3); }

// The identification goes to the depository and to the registry without separators: "1-0234-0567"
// becomes "102340567".
QString CIMACUEN::CedulaLimpia() const {
  QString cedula = txNum_ced->text();
  return cedula.remove(QLatin1Char('-')).remove(QLatin1Char('_'));
}

// The account number without its check digit. GuardeLocal appends the digit to it, while
// LlameRegistro passes the two separately.
QString CIMACUEN::Base() const {
  return txttip_cta->text() + txtEntidad->text() + txtRelleno->text() + txtNum_cta->text();
}

// A new account chosen "Pendiente" has no state yet: the registry decides it.
QString CIMACUEN::Estado() const {
  if (optActiva->isChecked()) return QStringLiteral("A");
  if (optInactiva->isChecked()) return QStringLiteral("N");
  if (optSuspendida->isChecked()) return QStringLiteral("S");
  return CuentaLeida ? QStringLiteral("P") : QString();
}

// Inactive is tested first, so it gives "B" for new and stored accounts alike. A new pending
// account sends no action. Everything else sends "A", a suspended account included.
QString CIMACUEN::AccionRegistro(bool nueva) const {
  if (optInactiva->isChecked()) return QStringLiteral("B");
  if (nueva && optPendiente->isChecked()) return QString();
  return QStringLiteral("A");
}

// False when the procedure refused (its text shown) or failed on the server (its error shown by
// the error control): nothing goes on to the registry then. `codigo` gets its first column.
bool CIMACUEN::GuardeLocal(const QString& procedimiento, QString& codigo) {
  using cimacuen_cuenta_cpp::Bit;
  const QString numero = NumeroCuenta();
  // Declared before the statement so that it covers it; its verdict is read further down, after
  // the result has been discarded.
  const ModUtil::VigiaSentencia vigia;
  ModUtil::EjecuteSql(
      QStringLiteral("exec marbo..") + procedimiento + QStringLiteral(" @nem_dep=") +
      EncierreEnComillas(txDepositante->text().trimmed()) + QStringLiteral(",@nem_suc=") +
      EncierreEnComillas(txSucursal->text().trimmed()) + QStringLiteral(",@cod_cta=") + EncierreEnComillas(numero.left(3)) +
      QStringLiteral(",@cod_sub=") + EncierreEnComillas(numero.mid(3, 3)) + QStringLiteral(",@tip_per=") +
      EncierreEnComillas(TipoCodigo()) + QStringLiteral(",@num_ced=") + EncierreEnComillas(CedulaLimpia()) +
      QStringLiteral(",@des_cta=") + EncierreEnComillas(txtDescripcion->text()) + QStringLiteral(",@des_suc='',@estado=") +
      EncierreEnComillas(Estado()) + QStringLiteral(",@cta_exe=") + Bit(chkExenta) + QStringLiteral(",@cuenta=") +
      EncierreEnComillas(Base() + txtDigito->text().trimmed()) + QStringLiteral(",@residente=") + Bit(chkResidente) +
      QStringLiteral(",@extranjero=") + Bit(chkExtranjero) + QStringLiteral(",@email=") +
      EncierreEnComillas(txtEmail->text().trimmed()) + QStringLiteral(",@usuario=") +
      EncierreEnComillas(cimacuen_cuenta_cpp::Parametro("u")) + QStringLiteral(",@sistema='VORTA',@forma='CIMACUEN',@empresa=") +
      EncierreEnComillas(cimacuen_cuenta_cpp::Parametro("e")));
  // Stays empty when the procedure returns no row. That alone is not a refusal: the outcome then
  // depends on whether the statement failed.
  codigo.clear();
  QString texto;
  if (Funciones_Varias::HayFila()) {
    codigo = Funciones_Varias::DevuelvaColumna(1).trimmed();
    texto = Funciones_Varias::DevuelvaColumna(2).trimmed();
  }
  ModUtil::CanceleResultados();
  // Only "1" is a refusal with a text to show. Other codes, such as the "2" AlmaceneCuenta looks
  // for, are passed to the caller as success unless the statement failed.
  if (codigo != QLatin1String("1")) return !vigia.Fallo();
  plataforma::MsgBox(texto, plataforma::vbCritical, gTitulo);
  return false;
}

// Takes its values from the controls, so it must run while the account is still on the screen. The
// new or stored distinction picks both the registry operation and the action code.
bool CIMACUEN::LlameRegistro(bool nueva) {
  CUENTASWS::CuentaRegistro c;
  c.tipo = TipoCodigo();
  c.nombre = txtDescripcion->text();
  c.cedula = CedulaLimpia();
  c.accion = AccionRegistro(nueva);
  c.entidad = txtEntidad->text();
  c.exenta = chkExenta->isChecked();
  c.extranjero = chkExtranjero->isChecked();
  c.residente = chkResidente->isChecked();
  c.cuenta = Base();
  c.digito = txtDigito->text().trimmed();
  return nueva ? CUENTASWS::IncluyaCuentaValores(c, gUsuarioIngreso, gClaveIngreso)
               : CUENTASWS::ModifiqueCuentaValores(c, gUsuarioIngreso, gClaveIngreso);
}

void CIMACUEN::MarquePendiente() {
  // The key is built from the screen, so this too must run before the form is cleared.
  ModUtil::EjecuteSql(QStringLiteral("update marbo..CECUENTA set estado = 'P'") + Llave());
}

// Nothing is written until GuardeLocal: every check, question and permission before it can stop
// the save with the screen intact. The exemptions follow the local save, and the registry comes
// last, so a failure there leaves a stored account to mark as pending.
void CIMACUEN::AlmaceneCuenta() {
  using cimacuen_cuenta_cpp::kPropia;
  if (!VERIFICA_DATOS()) return;
  // The database decides whether the account is new, not CuentaLeida, so a number that is already
  // stored is modified even if it was never shown on the screen.
  const bool nueva = ModUtil::DevuelvaValor(QStringLiteral("select count(*) from marbo..CECUENTA") + Llave()).toInt() == 0;
  // The second button, No, is the default, so pressing Enter by habit saves nothing.
  const int estilo = plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2;
  const QString pregunta = nueva ? QStringLiteral("Desea guardar los datos de la cuenta valores digitada?")
                                 : QStringLiteral("Está seguro que desea modificar la cuenta de valores?");
  if (plataforma::MsgBox(pregunta, estilo, QStringLiteral("Cuenta Valores")) != plataforma::vbYes) return;
  const bool propia = NumeroCuenta() == kPropia;
  if (SoloTerceros && propia) {
    plataforma::MsgBox(QStringLiteral("Solo se permite realizar ajustes a cuentas de terceros"), plataforma::vbCritical);
    return;
  }
  // This limit applies to creation only: a user who is not bound may still modify a stored client
  // account.
  if (nueva && !SoloTerceros && !propia) {
    plataforma::MsgBox(QStringLiteral("Solo se permite realizar ajustes a cuentas propias"), plataforma::vbCritical);
    return;
  }
  // The number is the entity's three digits in fixed places; another entity cannot form it.
  if (nueva && !cimacuen_cuenta_cpp::EsNumeroDe(txtEntidad->text(), 3)) {
    plataforma::MsgBox(QStringLiteral("El código de entidad del depositante (") + txtEntidad->text() +
                           QStringLiteral(") no tiene tres dígitos: no es posible formar el número de cuenta"),
                       plataforma::vbCritical, gTitulo);
    return;
  }
  // A new exempt account always needs its pairs prepared; a stored one only if they were touched.
  const bool exentosCambian = chkExenta->isChecked() && (nueva || CambioExentos != 0);
  if (exentosCambian) {
    // Done before the local save, so that a list over the limit stops everything with nothing
    // written.
    LlenaHileras();
    if (HilerasExcedidas) return;
  }
  QString codigo;
  if (!GuardeLocal(nueva ? QStringLiteral("sp_Incluye_Datos_CECUENTA") : QStringLiteral("sp_Modifica_Datos_CECUENTA"),
                   codigo))
    return;
  // A stored account answered with "2" and with no exemption change is finished here, without a
  // call to the registry. If exemptions did change, the save goes on to store them.
  if (!nueva && codigo == QLatin1String("2") && CambioExentos == 0) {
    plataforma::MsgBox(QStringLiteral("Modificación de la cuenta valores se realizó correctamente!"),
                       plataforma::vbInformation);
    LimpiePantalla();
    return;
  }
  // For a new account the exempt mark decides; for a stored one the change count alone does, even
  // when the mark is now off.
  if (nueva ? chkExenta->isChecked() : CambioExentos != 0) GrabeExentos();
  const bool exenta = chkExenta->isChecked();
  // The first half skips the registry: a stored account modified by a user who is not bound ends
  // as a success after the local save. LlameRegistro runs for new accounts and for a bound user's
  // changes.
  if ((!nueva && !SoloTerceros) || LlameRegistro(nueva)) {
    LimpiePantalla();
    plataforma::MsgBox(nueva ? QStringLiteral("La inclusión de la cuenta valores se realizó correctamente!")
                             : QStringLiteral("La modificación de la cuenta valores se realizó correctamente!"),
                       plataforma::vbInformation);
    return;
  }
  // The local save is kept and only the state changes. The screen is not cleared on this path, so
  // the account stays in view.
  MarquePendiente();
  // Only a new account without exemptions is reported as "registrarse"; a new exempt one is worded
  // like a modification.
  const bool modificada = !nueva || exenta;
  plataforma::MsgBox(QStringLiteral("Cuenta valores no pudo ") +
                         (modificada ? QStringLiteral("modificarse") : QStringLiteral("registrarse")) +
                         cimacuen_cuenta_cpp::kNoRegistrada,
                     plataforma::vbInformation);
}
