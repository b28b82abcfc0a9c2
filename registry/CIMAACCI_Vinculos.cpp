// The holder's links: issuers (how each pays it dividends) and securities accounts, checked
// cell by cell and stored after the holder itself.
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/ConVal_Escoja.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/ImagenesTeclas.h"
#include "platform/ui/Mensajes.h"
#include "registry/CIMAACCI.h"

namespace cimaacci_vinculos_cpp {

// Goes between the clauses of the SQL built here and also serves as their separator: a clause
// added without it would run into the word before.
const QString kSalto = QStringLiteral("\r\n");
// Shown in place of the account's name when EsBolsaORegulador() holds, both on loading and after a
// cell is edited.
const QString kRestringido = QStringLiteral("* Acceso restringido *");

QString Q(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

QIcon Binoculos() { return plataforma::ImagenTecla(QStringLiteral("buscar")); }

void Aviso(const QString& texto) {
  plataforma::MsgBox(texto, plataforma::vbExclamation, QStringLiteral("Mantenimiento de accionistas"));
}

// The payment way's item: "3- Transferir a cuenta corriente en banco local".
QString ItemPago(const QString& forma) { return forma.left(1) + QStringLiteral("- ") + claEmisor::DescripcionPago(forma); }

// Looks at the first character only, so it accepts the bare code "3" as well as the full list item
// that ItemPago builds.
bool EsTransferencia(const QString& pago) { return pago.startsWith(QLatin1Char('3')); }

}  // namespace cimaacci_vinculos_cpp

// The list of payment ways is built with ItemPago, the same function CargueEmisores uses for
// stored rows, so a loaded cell has exactly the text of one of the list's items.
void CIMAACCI::CreeCuadriculasVinculos() {
  namespace k = cimaacci_vinculos_cpp;
  QStringList pagos;
  for (int forma = 1; forma <= claEmisor().CantTiposPago; ++forma) pagos << k::ItemPago(QString::number(forma));
  Emisores->FijeListaColumna(kEmiPago, pagos);
  for (plataforma::Cuadricula* g : {Emisores, Cuentas}) {
    g->FijeEditable(true);
    g->FijeLineasDelUsuario(true);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
  }
  // These hidden columns hold "1" on rows that came from the database and stay empty on rows the
  // user adds. The editing, picking and deleting rules below depend on them.
  Emisores->FijeColumnaOculta(kEmiCargado, true);
  Cuentas->FijeColumnaOculta(kCtaExiste, true);
}

// Ties both grids to the rules below. The AntesDe... events carry a bool that the handler sets to
// true to stop the edit or the deletion.
void CIMAACCI::ConecteVinculos() {
  namespace k = cimaacci_vinculos_cpp;
  connect(Emisores, &plataforma::Cuadricula::AntesDeEditar, this,
          [this](int fila, int columna, bool& impedir) { impedir = ImpidaEdicionEmisor(fila, columna); });
  // ImpidaEdicionCuenta takes the column first and the row second, the reverse of
  // ImpidaEdicionEmisor. Both are ints, so the compiler would not notice a swap.
  connect(Cuentas, &plataforma::Cuadricula::AntesDeEditar, this,
          [this](int fila, int columna, bool& impedir) { impedir = ImpidaEdicionCuenta(columna, fila); });
  connect(Emisores, &plataforma::Cuadricula::CeldaCambio, this, [this](int f, int c) { CambioEmisor(f, c); });
  connect(Cuentas, &plataforma::Cuadricula::CeldaCambio, this, [this](int f, int c) { CambioCuenta(f, c); });
  connect(Emisores, &plataforma::Cuadricula::LineaAgregada, this, [this](int fila) {
    Emisores->FijeImagenCelda(fila, kEmiImagen, k::Binoculos());
    Emisores->FijeImagenCelda(fila, kEmiImagenBanco, k::Binoculos());
  });
  // For users other than BOLSA and EMISO a new row starts with their own depositor and branch, the
  // same pair that limits what CargueCuentas reads for them.
  connect(Cuentas, &plataforma::Cuadricula::LineaAgregada, this, [this](int fila) {
    Cuentas->FijeImagenCelda(fila, kCtaImagen, k::Binoculos());
    if (TipoEmpresa != QLatin1String("BOLSA") && TipoEmpresa != QLatin1String("EMISO")) {
      Cuentas->FijeTexto(fila, kCtaDepositante, DepositanteUsuario);
      Cuentas->FijeTexto(fila, kCtaSucursal, SucursalUsuario);
    }
  });
  // A stored link to an issuer cannot be deleted from the grid; only rows added since loading can
  // go.
  connect(Emisores, &plataforma::Cuadricula::AntesDeBorrarLinea, this,
          [this](int fila, bool& rechazar) { rechazar = Emisores->Texto(fila, kEmiCargado) == QLatin1String("1"); });
  // Deleting a stored account is allowed, but its key is kept in CuentasEliminadas before the row
  // disappears. The six-character cell is split into its two codes: "123456" gives "123" and
  // "456". A row that was never stored leaves no trace.
  connect(Cuentas, &plataforma::Cuadricula::AntesDeBorrarLinea, this, [this](int fila, bool&) {
    if (Cuentas->Texto(fila, kCtaExiste) != QLatin1String("1")) return;
    const QString cuenta = Cuentas->Texto(fila, kCtaCuenta);
    CuentasEliminadas.push_back({Cuentas->Texto(fila, kCtaDepositante), Cuentas->Texto(fila, kCtaSucursal), cuenta.left(3),
                                 cuenta.right(3), QString()});
  });
  connect(Emisores, &plataforma::Cuadricula::ClicEn, this, [this](plataforma::ZonaCuadricula zona, int f, int c) {
    if (zona == plataforma::kZonaCelda && Emisores->EsCeldaImagen(f, c)) ClicEmisor(f, c);
  });
  connect(Cuentas, &plataforma::Cuadricula::ClicEn, this, [this](plataforma::ZonaCuadricula zona, int f, int c) {
    if (zona == plataforma::kZonaCelda && Cuentas->EsCeldaImagen(f, c)) ClicCuenta(f, c);
  });
}

// Refills the issuers grid for the holder number on screen. Without a number the grid stays empty
// and its enabled state is not touched.
void CIMAACCI::CargueEmisores() {
  namespace k = cimaacci_vinculos_cpp;
  Emisores->Limpie();
  if (txNum_acc->text().isEmpty()) return;
  QString sql = QStringLiteral("select e.nem_emi, e.nom_emi, r.pago_dividendos, r.cuenta, r.banco") + k::kSalto +
                QStringLiteral("from marbo..CEMISORE e, marbo..CACCIEMI r") + k::kSalto +
                QStringLiteral("where e.nem_emi=r.nem_emi") + k::kSalto + QStringLiteral("and r.num_acc=") +
                k::Q(txNum_acc->text());
  // An EMISO user sees only the holder's link with its own issuer, and the grid is disabled at the
  // end.
  if (TipoEmpresa == QLatin1String("EMISO")) sql += k::kSalto + QStringLiteral("and r.nem_emi=") + k::Q(CodigoEmisor);
  ModUtil::EjecuteSql(sql + k::kSalto + QStringLiteral("order by e.nem_emi"));
  // All rows are taken out of the result before the grid is touched, because grid handlers such as
  // CambioEmisor can run queries of their own. The values follow the grid's column order; the
  // empty ones are the image columns and the final "1" marks the row as stored.
  std::vector<QStringList> filas;
  while (Funciones_Varias::HayFila())
    filas.push_back({QString(), Funciones_Varias::DevuelvaColumna(1), Funciones_Varias::DevuelvaColumna(2),
                     k::ItemPago(Funciones_Varias::DevuelvaColumna(3)), Funciones_Varias::DevuelvaColumna(4), QString(),
                     Funciones_Varias::DevuelvaColumna(5), QStringLiteral("1")});
  for (const QStringList& fila : filas) {
    Emisores->AgregueFila(fila);
    // Only the bank gets its binoculars on a stored row: the issuer's code can no longer be
    // changed there, but the bank can.
    Emisores->FijeImagenCelda(Emisores->CantidadFilas() - 1, kEmiImagenBanco, k::Binoculos());
  }
  Emisores->setEnabled(TipoEmpresa != QLatin1String("EMISO"));
}

// Refills the accounts grid according to who is asking: BOLSA gets every account of the holder,
// EMISO none, and the others just those under their own depositor and branch.
void CIMAACCI::CargueCuentas() {
  namespace k = cimaacci_vinculos_cpp;
  // Pending deletions belong to the rows being discarded; left in place, they would be carried
  // over to the next holder loaded.
  CuentasEliminadas.clear();
  Cuentas->Limpie();
  if (!txNum_acc->text().isEmpty()) {
    // cod_cta and cod_sub are joined into one cell, which the deletion handler later splits again
    // by taking three characters from each end.
    QString sql = QStringLiteral("select nem_dep,nem_suc,cod_cta+cod_sub,isnull(des_cta,''),isnull(des_suc,'')") + k::kSalto +
                  QStringLiteral("from marbo..CECUENTA") + k::kSalto + QStringLiteral("where num_acc=") +
                  k::Q(txNum_acc->text());
    // The condition 1=0 keeps the query valid but returns no rows, so the code that reads the
    // result needs no special case for EMISO.
    if (TipoEmpresa == QLatin1String("EMISO"))
      sql += k::kSalto + QStringLiteral("and 1=0");
    else if (TipoEmpresa != QLatin1String("BOLSA"))
      sql += k::kSalto + QStringLiteral("and nem_dep=") + k::Q(DepositanteUsuario) + k::kSalto + QStringLiteral("and nem_suc=") +
             k::Q(SucursalUsuario);
    ModUtil::EjecuteSql(sql + k::kSalto + QStringLiteral("order by nem_dep,nem_suc,cod_cta,cod_sub"));
    const bool restringido = Funciones_Varias::EsBolsaORegulador();
    std::vector<QStringList> filas;
    while (Funciones_Varias::HayFila())
      filas.push_back({QString(), Funciones_Varias::DevuelvaColumna(1), Funciones_Varias::DevuelvaColumna(2),
                       Funciones_Varias::DevuelvaColumna(3),
                       restringido ? k::kRestringido : Funciones_Varias::DevuelvaColumna(4).left(40),
                       Funciones_Varias::DevuelvaColumna(5).left(40), QStringLiteral("1")});
    for (const QStringList& fila : filas) Cuentas->AgregueFila(fila);
  }
  Cuentas->setEnabled(TipoEmpresa != QLatin1String("EMISO"));
}

// Returns true to block the edit. Nothing is editable unless Pantalla.I_o_M() holds, and a stored
// row keeps its issuer code.
bool CIMAACCI::ImpidaEdicionEmisor(int fila, int columna) const {
  if (!Pantalla.I_o_M() || columna == kEmiImagen) return true;
  if (columna == kEmiCodigo && Emisores->Texto(fila, kEmiCargado) == QLatin1String("1")) return true;
  // Account and bank have a meaning only for a transfer: with "1- ..." in the payment cell both
  // are closed, with "3- ..." both open.
  return (columna == kEmiCuenta || columna == kEmiBanco) &&
         !cimaacci_vinculos_cpp::EsTransferencia(Emisores->Texto(fila, kEmiPago));
}

// The comment stays editable on stored rows too. Depositor, branch and account can be typed only
// on new rows, and the other columns are never typed into. The comparison with kCtaCuenta relies
// on the order of the column constants.
bool CIMAACCI::ImpidaEdicionCuenta(int columna, int fila) const {
  if (columna == kCtaComentario) return !Pantalla.I_o_M();
  return !Pantalla.I_o_M() || columna == kCtaImagen || columna > kCtaCuenta ||
         Cuentas->Texto(fila, kCtaExiste) == QLatin1String("1");
}

// Reacts to a changed cell by filling in or clearing the cells that depend on it. It runs from
// CeldaCambio, and ClicEmisor also calls it directly after a pick.
void CIMAACCI::CambioEmisor(int fila, int columna) {
  namespace k = cimaacci_vinculos_cpp;
  const QString valor = Emisores->Texto(fila, columna);
  // An empty code is passed over, so blanking a duplicate below leads to no further lookup or
  // warning.
  if (columna == kEmiCodigo && !valor.isEmpty()) {
    bool encontrado = false;
    Emisores->FijeTexto(fila, kEmiNombre, Funciones_Varias::DevuelvaNombreEmisor(valor, encontrado));
    // A holder can have one link per issuer. If another row already has the code, this row loses
    // both the code and the name just written, while the earlier row stays as it was.
    for (int f = 0; f < Emisores->CantidadFilas(); ++f)
      if (f != fila && Emisores->Texto(f, kEmiCodigo) == valor) {
        k::Aviso(QStringLiteral("La relación con el emisor ") + valor + QStringLiteral(" ya está registrada"));
        Emisores->FijeTexto(fila, kEmiCodigo, QString());
        Emisores->FijeTexto(fila, kEmiNombre, QString());
        break;
      }
  } else if (columna == kEmiPago && !k::EsTransferencia(valor)) {
    // Leaving the transfer way empties account and bank, which the user could no longer edit
    // afterwards.
    Emisores->FijeTexto(fila, kEmiCuenta, QString());
    Emisores->FijeTexto(fila, kEmiBanco, QString());
  } else if (columna == kEmiBanco && k::EsTransferencia(Emisores->Texto(fila, kEmiPago))) {
    // An unknown bank code only brings up a warning; the value stays in the cell.
    ModUtil::EjecuteSql(QStringLiteral("select 1 from marbo..CEBANCAN where nem_ban=") +
                        Funciones_Varias::ConviertaValorSql(valor, true));
    // The answer must be taken before CanceleResultados discards the result.
    const bool existe = Funciones_Varias::HayFila();
    ModUtil::CanceleResultados();
    if (!existe) k::Aviso(QStringLiteral("Código de banco ") + valor + QStringLiteral(" no existe"));
  }
}

// Normalises the changed cell, then validates the depositor, checks for duplicates and refreshes
// the name, depending on the column.
void CIMAACCI::CambioCuenta(int fila, int columna) {
  namespace k = cimaacci_vinculos_cpp;
  Cuentas->FijeTexto(fila, columna, Cuentas->Texto(fila, columna).toUpper());
  if (columna == kCtaDepositante) {
    // ValideDepositante works on text boxes rather than cells, so the form's boxes are borrowed:
    // the row's values go in, the branch is copied back, and the boxes are emptied for the next
    // user. The flag encontrado is not consulted here; a wrong code shows up through
    // NombreCuentaFila.
    txNem_dep->setText(Cuentas->Texto(fila, kCtaDepositante));
    txNem_suc->setText(Cuentas->Texto(fila, kCtaSucursal));
    bool encontrado = false;
    ConVal::ValideDepositante(*txNem_dep, *txNem_suc, *txEmisor, *txEmisor, false, 0, encontrado);
    Cuentas->FijeTexto(fila, kCtaSucursal, txNem_suc->text());
    for (QLineEdit* caja : {txNem_dep, txNem_suc, txEmisor}) caja->clear();
  }
  // Changes to the name, the comment or the hidden flag end here; only the three parts of the key
  // need the steps below.
  if (columna < kCtaDepositante || columna > kCtaCuenta) return;
  if (columna == kCtaCuenta && !Cuentas->Texto(fila, kCtaCuenta).isEmpty()) {
    // The account is filled out to six characters with zeros before comparing, so that short and
    // full spellings of one account are recognised as equal.
    const QString cuenta = Funciones_Varias::Rellene(Cuentas->Texto(fila, kCtaCuenta), 6, QStringLiteral("0"), false, false);
    Cuentas->FijeTexto(fila, kCtaCuenta, cuenta);
    // Duplicates are judged on depositor, branch and account together: the same account number
    // under another branch is accepted. Only the account cell is blanked, so the user can correct
    // it without retyping the rest.
    for (int f = 0; f < Cuentas->CantidadFilas(); ++f)
      if (f != fila && Cuentas->Texto(f, kCtaDepositante) == Cuentas->Texto(fila, kCtaDepositante) &&
          Cuentas->Texto(f, kCtaSucursal) == Cuentas->Texto(fila, kCtaSucursal) && Cuentas->Texto(f, kCtaCuenta) == cuenta) {
        k::Aviso(QStringLiteral("Relación con la cuenta ") + cuenta + QStringLiteral(" de ") +
                 Cuentas->Texto(fila, kCtaDepositante) + QStringLiteral(" ya está registrada"));
        Cuentas->FijeTexto(fila, kCtaCuenta, QString());
        break;
      }
  }
  NombreCuentaFila(fila);
}

// Looks up the name for the row's current key. Only a wholly empty row is skipped; a partly filled
// one is looked up too and shows the incorrect-code text if nothing is found.
void CIMAACCI::NombreCuentaFila(int fila) {
  const QString dep = Cuentas->Texto(fila, kCtaDepositante), suc = Cuentas->Texto(fila, kCtaSucursal),
                cuenta = Cuentas->Texto(fila, kCtaCuenta);
  if (dep.isEmpty() && suc.isEmpty() && cuenta.isEmpty()) return;
  bool encontrado = false;
  const QString nombre = Funciones_Varias::DevuelvaNombreCuenta(dep, suc, cuenta, encontrado);
  // Not found is tested first, so even a user who may not see names learns that the code is wrong.
  Cuentas->FijeTexto(fila, kCtaNombre, !encontrado                             ? QStringLiteral("* Código incorrecto *")
                                       : Funciones_Varias::EsBolsaORegulador() ? cimaacci_vinculos_cpp::kRestringido
                                                                               : nombre);
}

// Opens the picklist for the clicked image, with txEmisor carrying the value in and out. It is
// emptied at the end because CambioCuenta also hands it to ValideDepositante.
void CIMAACCI::ClicEmisor(int fila, int columna) {
  if (columna == kEmiImagen && Emisores->Texto(fila, kEmiCargado) != QLatin1String("1")) {
    ConVal::EscojaEmisorLocal(*txEmisor);
    if (!txEmisor->text().isEmpty()) {
      Emisores->FijeTexto(fila, kEmiCodigo, txEmisor->text());
      CambioEmisor(fila, kEmiCodigo);
    }
  } else if (columna == kEmiImagenBanco && cimaacci_vinculos_cpp::EsTransferencia(Emisores->Texto(fila, kEmiPago))) {
    // The box starts with the row's bank and is written back unconditionally, so a picklist that
    // leaves it alone leaves the cell as it was.
    txEmisor->setText(Emisores->Texto(fila, kEmiBanco));
    ConVal::EscojaBancoLocal(*txEmisor, true);
    Emisores->FijeTexto(fila, kEmiBanco, txEmisor->text());
  }
  txEmisor->clear();
}

void CIMAACCI::ClicCuenta(int fila, int columna) {
  if (columna != kCtaImagen || Cuentas->Texto(fila, kCtaExiste) == QLatin1String("1")) return;
  // Users tied to a depositor start the picklist from their own depositor and branch; for BOLSA
  // the boxes are not prefilled.
  if (TipoEmpresa != QLatin1String("EMISO") && TipoEmpresa != QLatin1String("BOLSA")) {
    txNem_dep->setText(DepositanteUsuario);
    txNem_suc->setText(SucursalUsuario);
  }
  ConVal::EscojaCuentaDepositante(*txNem_dep, *txNem_suc, *txCliente, false, false);
  if (!txCliente->text().isEmpty()) {
    // The branch goes in before the depositor because CambioCuenta reads it when handling a
    // depositor change. The final call runs the padding, duplicate check and name lookup on the
    // complete key.
    Cuentas->FijeTexto(fila, kCtaCuenta, txCliente->text().left(6));
    Cuentas->FijeTexto(fila, kCtaSucursal, txNem_suc->text().left(5));
    Cuentas->FijeTexto(fila, kCtaDepositante, txNem_dep->text().left(5));
    CambioCuenta(fila, kCtaCuenta);
  }
  for (QLineEdit* caja : {txNem_dep, txNem_suc, txCliente}) caja->clear();
}

// Drops account rows lacking any part of the key and issuer rows without a code. It goes from the
// last row up because a removal shifts the rows below: after removing row 2, the old row 3 becomes
// row 2 and has already been examined.
void CIMAACCI::BorreFilasIncompletas() {
  for (int f = Cuentas->CantidadFilas() - 1; f >= 0; --f)
    if (Cuentas->Texto(f, kCtaDepositante).isEmpty() || Cuentas->Texto(f, kCtaSucursal).isEmpty() ||
        Cuentas->Texto(f, kCtaCuenta).isEmpty())
      Cuentas->ElimineFila(f);
  for (int f = Emisores->CantidadFilas() - 1; f >= 0; --f)
    if (Emisores->Texto(f, kEmiCodigo).isEmpty()) Emisores->ElimineFila(f);
}

// Stores one issuer link: "I" adds, "M" changes and any other action deletes. The holder has been
// saved by then, so a failure is reported without undoing that. UltimaAccionExitosa is only ever
// lowered here, so an earlier failure is not hidden by a later success.
void CIMAACCI::GrabeRelacionEmisor(const claEmisor& enlace, const QString& accion) {
  namespace k = cimaacci_vinculos_cpp;
  const QString& s = k::kSalto;
  Pantalla.Anuncie((accion == QLatin1String("I")   ? QStringLiteral("Asociando")
                    : accion == QLatin1String("M") ? QStringLiteral("Modificando relación")
                                                   : QStringLiteral("Eliminando relación")) +
                   QStringLiteral(" con emisor ") + enlace.Codigo);
  const QString nombre = accion == QLatin1String("I") ? QStringLiteral("Alta")
                         : accion == QLatin1String("M") ? QStringLiteral("Cambio")
                                                        : QStringLiteral("Baja");
  // The action's word completes the procedure name: "I" runs sp_Alta_CACCIEMI. An empty payment
  // way is stored as "1".
  ModUtil::EjecuteSql(QStringLiteral("execute marbo..sp_") + nombre + QStringLiteral("_CACCIEMI") + s +
                      QStringLiteral(" @num_acc=") + k::Q(txNum_acc->text()) + s + QStringLiteral(",@nem_emi=") +
                      k::Q(enlace.Codigo) + s + QStringLiteral(",@pago_dividendos=") +
                      k::Q(enlace.Pago_dividendos.isEmpty() ? QStringLiteral("1") : enlace.Pago_dividendos) + s +
                      QStringLiteral(",@cuenta=") + Funciones_Varias::ConviertaValorSql(enlace.cuenta, true) + s +
                      QStringLiteral(",@banco=") + Funciones_Varias::ConviertaValorSql(enlace.Banco, true) + Auditoria());
  // Success needs a row whose first column is "0"; no row at all counts as failure.
  const bool exito = Funciones_Varias::HayFila() && Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("0");
  ModUtil::CanceleResultados();
  if (!exito) {
    Pantalla.UltimaAccionExitosa = false;
    Pantalla.Mensaje_error =
        QStringLiteral("Accionista modificado/incluído. Imposible realizar operación de relación con emisor ") + enlace.Codigo;
    k::Aviso(Pantalla.Mensaje_error);
  }
  Pantalla.Anuncie(QString());
}

// Stores one account link. A new link is first compared with the holder's data, and a difference
// may stop it; the other actions go straight to the storing procedure.
void CIMAACCI::GrabeRelacionCuenta(const claCuentaDepositante& enlace, const QString& accion) {
  namespace k = cimaacci_vinculos_cpp;
  const QString& s = k::kSalto;
  const QString cuenta = enlace.depositante + QLatin1Char('-') + enlace.SUCURSAL + QLatin1Char('-') + enlace.cuenta +
                         enlace.Subcuenta;
  // The seven parameters shared by both procedures. The holder is identified by tip_per and
  // num_ced, with num_acc sent as null. The first has no leading comma, so this text must come
  // directly after the procedure name.
  const QString siete = s + QStringLiteral(" @tip_per=") + k::Q(txTip_per->text()) + s + QStringLiteral(",@num_ced=") +
                        k::Q(txNum_ced->TextoSinMascara()) + s + QStringLiteral(",@num_acc=null") + s +
                        QStringLiteral(",@nem_dep=") + k::Q(enlace.depositante) + s + QStringLiteral(",@nem_suc=") +
                        k::Q(enlace.SUCURSAL) + s + QStringLiteral(",@cod_cta=") + k::Q(enlace.cuenta) + s +
                        QStringLiteral(",@cod_sub=") + k::Q(enlace.Subcuenta);
  // Returns void, which lets the error paths report and leave in a single return statement.
  const auto falle = [this](const QString& texto) {
    Pantalla.Mensaje_error = texto;
    Pantalla.UltimaAccionExitosa = false;
    k::Aviso(texto);
  };
  if (accion == QLatin1String("I")) {
    ModUtil::EjecuteSql(QStringLiteral("execute marbo..sp_ACC_CompareAccionistaCuenta") + siete);
    if (!Funciones_Varias::HayFila())
      return falle(QStringLiteral("Accionista modificado/incluído. Imposible establecer posibles inconsistencias en "
                                  "asociación con la cuenta ") +
                   cuenta);
    // The text is read and the result closed before anything else runs, since a second procedure
    // follows on the same path.
    const QString diferencia = Funciones_Varias::DevuelvaColumna(1).trimmed();
    ModUtil::CanceleResultados();
    // A difference does not always stop the link. During an import it is left in Mensaje_error and
    // the link goes ahead without a question. Otherwise the user decides: "no" lowers
    // UltimaAccionExitosa and stores nothing, "yes" continues with the message kept.
    if (!diferencia.isEmpty()) {
      Pantalla.Mensaje_error = QStringLiteral("Diferencia al relacionar cuenta con accionista: ") + diferencia;
      if (!Importando) {
        if (!Funciones_Varias::Pregunte(Pantalla.Mensaje_error,
                                        QStringLiteral("aún así desea relacionar esta cuenta con el accionista"),
                                        QStringLiteral("Inconsistencia"))) {
          Pantalla.UltimaAccionExitosa = false;
          return;
        }
        Pantalla.Mensaje_error = QStringLiteral("Accionista modificado/incluído. ") + Pantalla.Mensaje_error;
      }
    }
  }
  ModUtil::EjecuteSql(QStringLiteral("execute marbo..sp_ACC_RelacionAccionistaCta") + siete + s +
                      QStringLiteral(",@comentario=") + k::Q(enlace.Comentario) + s + QStringLiteral(",@accion=") +
                      k::Q(accion) + Auditoria());
  if (!Funciones_Varias::HayFila())
    return falle(QStringLiteral("Accionista modificado/incluído. Imposible ejecutar ") +
                 (accion == QLatin1String("E") ? QStringLiteral("des-") : QString()) +
                 QStringLiteral("asociación con la cuenta ") + cuenta);
  // Here an empty answer means success and any text is the error to show, unlike the "0" expected
  // by GrabeRelacionEmisor.
  const QString respuesta = Funciones_Varias::DevuelvaColumna(1).trimmed();
  ModUtil::CanceleResultados();
  if (!respuesta.isEmpty()) falle(respuesta);
}
