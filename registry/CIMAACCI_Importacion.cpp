// Holders imported from a comma-separated file: each line put into the screen's boxes and grids
// as a user would and saved through the screen's own key, the failures written to the error
// file of the shared import run.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "foundation/CIUTARCH.h"
#include "foundation/CorridaImportacion.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/claTiposDePersona.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "registry/CIMAACCI.h"
#include "registry/IdentificacionArchivo.h"

namespace cimaacci_importacion_cpp {

const QString kSalto = QStringLiteral("\r\n");
// A line holds up to 33 fields; a comma inside a value would move every later field.
constexpr int kCampos = 33;

QString Q(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

// A box the file fills only while it is empty.
void LleneVacia(QLineEdit* caja, const QString& valor) {
  // Data already on the screen win over the file: for a registered holder a line only completes
  // what is missing.
  if (caja->text().trimmed().isEmpty()) caja->setText(valor);
}

QString Fecha(const QString& aaaammdd) { return Funciones_Varias::ConviertaFechaPantalla(aaaammdd); }

}  // namespace cimaacci_importacion_cpp

void CIMAACCI::Importe() {
  const QString nombre = CIUTARCH::Escoja(this, QStringLiteral("ACC") + ModUtil::DevuelvaParametro("t") + QStringLiteral(".TXT"),
                                          QStringLiteral("*.TXT"), QStringLiteral("Archivo para importación de accionistas"));
  // An empty name means that no file was chosen.
  if (!nombre.isEmpty()) ImporteArchivo(nombre);
}

// Two flags govern the run: Importando, set for the whole of it, keeps manValidarCampos from
// asking questions, and ImportacionActiva, true only while lines are processed, is what stops it.
// Both must be false again at the end, or later saves by hand would go unquestioned.
void CIMAACCI::ImporteArchivo(const QString& archivo) {
  Importando = true;
  repaint();
  Pantalla.Anuncie(QStringLiteral("Analizando archivo texto..."));
  CorridaImportacion corrida(this, BarraMenu, Avance, [this](const QString& t) { Pantalla.Anuncie(t); },
                             QStringLiteral("accionistas"));
  const bool lista = corrida.Prepare(archivo, cimaacci_importacion_cpp::kCampos);
  Pantalla.Anuncie(QString());
  // The grid and the list of saved holders are emptied only when the file could be prepared;
  // otherwise the last results stay on the screen.
  if (lista) {
    Accionistas->Limpie();
    Importados.clear();
    ImportacionActiva = true;
    // The key "cancelar" clears ImportacionActiva; the line in hand is finished first.
    corrida.Corra([this, &corrida](int numero, const QString& linea) {
      ImporteLinea(corrida, numero, linea);
      if (!ImportacionActiva) corrida.Cancele();
    });
    ImportacionActiva = false;
    Pantalla.CambieModo(QStringLiteral("X"));
  }
  Importando = false;
}

// Fields by number: 1 and 2 type and document, 3 company name, 4 to 11 address and telephones, 12
// country, 13 to 15 a person's names, 16 to 18 exemption, 19 birth date, 20 to 25 representative,
// 26 issuer, 27 to 29 account, 30 to 32 payment, 33 the account's comment. A failure is noted
// against the line number and the run goes on with the next line.
void CIMAACCI::ImporteLinea(CorridaImportacion& corrida, int numero, const QString& linea) {
  namespace k = cimaacci_importacion_cpp;
  const auto campo = [&linea](int n) { return Funciones_Varias::ExtraigaCampo(linea, n); };
  // Each line starts as a new holder with empty link grids, so that the links of the line before
  // are not saved again under this one.
  Pantalla.CambieModo(QStringLiteral("I"));
  Emisores->Limpie();
  Cuentas->Limpie();
  CuentasEliminadas.clear();
  const QString tipo = campo(1), documento = campo(2);
  if (const QString error = IdentificacionArchivo::Ponga(*txTip_per, *coTip_per, *txNum_ced, tipo, documento);
      !error.isEmpty())
    return corrida.Error(numero, error);
  ModUtil::EjecuteSql(QStringLiteral("select num_acc,nom_acc from marbo..CACCIONI") + k::kSalto + QStringLiteral("where tip_per=") +
                      k::Q(coTip_per->currentText().left(3)) + k::kSalto + QStringLiteral("and num_ced=") + k::Q(documento));
  if (Funciones_Varias::HayFila()) {
    const QString numAcc = Funciones_Varias::DevuelvaColumna(1), nombre = Funciones_Varias::DevuelvaColumna(2);
    ModUtil::CanceleResultados();
    // A registered holder is loaded in modify mode before any field is filled, because LleneVacia
    // must find its stored data in the boxes.
    MuestreUnAccionista(nombre, tipo, documento, numAcc);
    coTip_per->setFocus();
    Pantalla.CambieModo(QStringLiteral("M"));
  }
  EsPersonaFisica = tipos_->TipoPersona(tipo) == QLatin1String("F");
  // The names and country of a holder in state "A" are not touched by the file. New holders and
  // those in another state take them; the address and telephones are completed in either case.
  const bool abierto = Pantalla.modo == QLatin1String("I") || txEstado->text().trimmed() != QLatin1String("A");
  // Eight boxes take fields 4 to 11 in the order of this list, the home telephone (6) before the
  // two office ones (7 and 8). Reordering the boxes would shift the data.
  int n = 4;
  for (QLineEdit* caja : {txDir_acc, txApa_pos, txTel_hab, txTel_ofi1, txTel_ofi2, txNum_fax1, txNum_fax2, txDir_int})
    k::LleneVacia(caja, campo(n++));
  if (abierto) coCod_pai->setCurrentIndex(Funciones_Varias::UbiqueEnCombo(coCod_pai, campo(12), 2, QStringLiteral("c"), QString()));
  if (EsPersonaFisica) {
    if (abierto)
      for (auto [caja, c] : {std::pair{txApellido1, 13}, std::pair{txApellido2, 14}, std::pair{txNombres, 15}})
        k::LleneVacia(caja, campo(c));
    if (txFecha_nacimiento->text().remove(QLatin1Char('/')).trimmed().isEmpty())
      txFecha_nacimiento->setText(k::Fecha(campo(19)));
  } else {
    if (abierto) k::LleneVacia(txNom_acc, campo(3));
    // The file's representative is used only when the screen lacks its type or its number.
    if (coTip_perR->currentText().trimmed().isEmpty() || txNum_cedR->TextoSinMascara().trimmed().isEmpty())
      ImporteRepresentante(campo(23), campo(24), {campo(20), campo(21), campo(22)}, campo(25));
  }
  // Unlike the other data, the exemption follows the file even for a registered holder: anything
  // but "S" removes it.
  veExento->setChecked(campo(16) == QLatin1String("S"));
  if (veExento->isChecked()) {
    txOficio_exento->setText(campo(17));
    txFecha_ven_oficio->setText(k::Fecha(campo(18)));
  }
  // An issuer imports only for itself: its own code is used and field 26 is ignored.
  QString emisor = TipoEmpresa == QLatin1String("EMISO") ? ModUtil::DevuelvaParametro("t") : campo(26);
  if (emisor.isEmpty()) return corrida.Error(numero, QStringLiteral("- Falta código de emisor"));
  if (Pantalla.modo == QLatin1String("M")) {
    ModUtil::EjecuteSql(QStringLiteral("select 1 from marbo..CACCIEMI") + k::kSalto + QStringLiteral("where num_acc=") +
                        k::Q(txNum_acc->text()) + k::kSalto + QStringLiteral("and nem_emi=") + k::Q(emisor));
    // A holder already linked to this issuer gets no second row; the empty code skips the
    // insertion below.
    if (Funciones_Varias::HayFila()) emisor.clear();
    ModUtil::CanceleResultados();
  }
  if (!emisor.isEmpty()) {
    // Only payment form "3" carries an account and a bank; for the others fields 31 and 32 are
    // dropped even if filled.
    const bool transferencia = campo(30) == QLatin1String("3");
    Emisores->AgregueFila({QString(), emisor, QString(), campo(30), transferencia ? campo(31) : QString(), QString(),
                           transferencia ? campo(32) : QString(), QString()});
  }
  if (TipoEmpresa != QLatin1String("EMISO")) {
    const bool bolsa = TipoEmpresa == QLatin1String("BOLSA");
    // The exchange names the depositant and branch in the file; a depositant's user can import
    // only into its own.
    const QString dep = bolsa ? campo(27) : DepositanteUsuario, suc = bolsa ? campo(28) : SucursalUsuario;
    const QString cuenta = campo(29);
    if (dep.isEmpty() || suc.isEmpty() || cuenta.isEmpty()) {
      corrida.Error(numero, QStringLiteral("- Falta código de depositante, sucursal y cuenta"));
    } else {
      // The account is filled with zeros to six places. The values must follow the order of
      // ColumnaCuenta.
      Cuentas->AgregueFila({QString(), dep, suc, Funciones_Varias::Rellene(cuenta, 6, QStringLiteral("0"), false, false),
                            QString(), campo(33), QString()});
      for (QLineEdit* caja : {txNem_dep, txNem_suc, txCliente, txEmisor}) caja->clear();
    }
  }
  // Saving through the toolbar key applies the same checks and representative processing as a save
  // by hand; success is known only from UltimaAccionExitosa.
  Tecla(QStringLiteral("grabar"));
  if (!Pantalla.UltimaAccionExitosa) return corrida.Error(numero, QStringLiteral("- ") + Pantalla.Mensaje_error);
  // The holder is read back because a new one gets its number in the save, and the grid needs the
  // name as stored.
  ModUtil::EjecuteSql(QStringLiteral("select nom_acc,num_acc") + k::kSalto + QStringLiteral("from marbo..CACCIONI") + k::kSalto +
                      QStringLiteral("where tip_per=") + k::Q(txTip_per->text()) + k::kSalto + QStringLiteral("and num_ced=") +
                      k::Q(documento));
  if (!Funciones_Varias::HayFila())
    return corrida.Error(numero, QStringLiteral("- No fue posible obtener el número de accionista, favor reportar a MARBO/KTL"));
  const QString nombre = Funciones_Varias::DevuelvaColumna(1), numAcc = Funciones_Varias::DevuelvaColumna(2);
  ModUtil::CanceleResultados();
  // An existing holder's line left only that holder in the grid, to show it: the grid is made
  // again from every holder saved so far.
  Importados.push_back({nombre, txTip_per->text(), documento, numAcc});
  Accionistas->Limpie();
  for (const QStringList& fila : Importados) Accionistas->AgregueFila(fila);
}

// A company's representative from the file, unless the screen already holds one.
void CIMAACCI::ImporteRepresentante(const QString& tipo, const QString& documento, const QStringList& nombres,
                                    const QString& pais) {
  namespace k = cimaacci_importacion_cpp;
  txTip_perR->setText(tipo);
  coTip_perR->setCurrentIndex(Funciones_Varias::UbiqueEnCombo(coTip_perR, tipo, 3, QStringLiteral("c"), QString()));
  // Without a mask the document goes in just as the file has it.
  txNum_cedR->FijeMascara(QString());
  txNum_cedR->FijeTexto(documento);
  // The columns keep the order that LeaRepresentante reads by position, the state coming after
  // them.
  ModUtil::EjecuteSql(QStringLiteral("select num_acc,apellido1,apellido2,nombres,cod_pai,estado from marbo..CACCIONI") + k::kSalto +
                      QStringLiteral("where tip_per=") + k::Q(tipo) + k::kSalto + QStringLiteral("and num_ced=") + k::Q(documento));
  // For a registered representative the stored names and country are used and those of the file
  // ignored.
  if (Funciones_Varias::HayFila()) {
    LeaRepresentante();
    ModUtil::CanceleResultados();
  } else {
    txApellido1R->setText(nombres.value(0));
    txApellido2R->setText(nombres.value(1));
    txNombresR->setText(nombres.value(2));
    txCod_paiR->setText(pais);
    // No holder number yet: manCalcularAntesDeGrabar obtains it from the stored procedure during
    // the save.
    txRepresentante->clear();
  }
  // Both branches leave the country in txCod_paiR, so the list is set once, after them.
  coCod_paiR->setCurrentIndex(
      Funciones_Varias::UbiqueEnCombo(coCod_paiR, txCod_paiR->text().trimmed(), 0, QStringLiteral("c"), QStringLiteral(" ")));
}
