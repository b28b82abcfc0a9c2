// The beneficiaries of a comma-separated file, each line put into the screen's boxes and saved
// through the screen's own key, as a user would; the refused lines go to the error file of the
// shared import run. Also the event-detail document the key "imprimir" opens.
#include <QComboBox>
#include <QLineEdit>

#include "foundation/CorridaImportacion.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ObjetoGeneral.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "registry/CIINDESF.h"
#include "registry/CIMADESF.h"
#include "registry/CIPRLDSF.h"
#include "registry/IdentificacionArchivo.h"

namespace cimadesf_importacion_cpp {

const QString kSalto = QStringLiteral("\r\n");

QString Q(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

}  // namespace cimadesf_importacion_cpp

// The dialog answers through the four objects whose addresses it receives. They are declared
// before it and so outlive it. Anything but "SI" in the first one ends the key without importing.
void CIMADESF::Importe() {
  Pantalla.CambieModo(QStringLiteral("X"));
  ObjetoGeneral aceptado, archivo, asamblea, suceso;
  CIPRLDSF dialogo(this);
  dialogo.setWindowTitle(QStringLiteral("Archivo texto para importar beneficiarios suceso financiero"));
  dialogo.txAsamblea->setText(txAsamblea->text().trimmed());
  dialogo.txSuceso->setText(txSuceso->text().trimmed());
  if (EventoFijo()) dialogo.FijeSuceso();
  // Called once the event numbers are in the dialog's boxes, so that it has them to work on.
  dialogo.ValideSuceso();
  dialogo.IndicadorAceptado = &aceptado;
  dialogo.NombreArchivo = &archivo;
  dialogo.Asamblea = &asamblea;
  dialogo.Suceso = &suceso;
  plataforma::MuestreModal(dialogo);
  if (aceptado.Text == QLatin1String("SI")) ImporteArchivo(archivo.Text, asamblea.Text, suceso.Text);
}

// Sets procesando_ for the whole run and brackets it with progress messages. The closing steps run
// even when Prepare refuses the file, so the screen returns to mode "X" and Procesando() to false
// either way.
void CIMADESF::ImporteArchivo(const QString& archivo, const QString& asamblea, const QString& suceso) {
  procesando_ = true;
  Pantalla.Anuncie(QStringLiteral("Analizando archivo texto..."));
  CorridaImportacion corrida(this, BarraMenu, Avance, [this](const QString& t) { Pantalla.Anuncie(t); },
                             QStringLiteral("accionistas"), QStringLiteral("detener"));
  if (corrida.Prepare(archivo)) {
    // The grid is emptied only once the file has been accepted; a refused file leaves the rows
    // listed.
    Detalle->Limpie();
    // Points to a local object, so it is valid only while Corra runs and is cleared right after
    // it.
    corrida_ = &corrida;
    corrida.Corra([&](int numero, const QString& linea) { ImporteLinea(corrida, numero, linea, asamblea, suceso); });
    corrida_ = nullptr;
  }
  Pantalla.Anuncie(QString());
  Pantalla.CambieModo(QStringLiteral("X"));
  procesando_ = false;
}

// Handles one line: event, identification, account and remaining fields go into the boxes, the
// holder is created and looked up, and the row is saved. The fields by position are person type,
// document, nem_dep, nem_suc, account, and then the six read in the loop.
void CIMADESF::ImporteLinea(CorridaImportacion& corrida, int numero, const QString& linea, const QString& asamblea,
                            const QString& suceso) {
  namespace k = cimadesf_importacion_cpp;
  const auto campo = [&linea](int n) { return Funciones_Varias::ExtraigaCampo(linea, n).trimmed(); };
  // Insert mode is set again for every line, whatever mode the previous save left. The event
  // numbers must be in their boxes before LleneDatosSuceso, which takes the issuer from them; the
  // call is forced so that it does not depend on the mode.
  Pantalla.CambieModo(QStringLiteral("I"));
  txAsamblea->setText(asamblea);
  txSuceso->setText(suceso);
  LleneDatosSuceso(true);
  const QString tipo = campo(1), documento = campo(2);
  // A bad identification ends the line here, before anything is created on the server.
  if (const QString error = IdentificacionArchivo::Ponga(*txTip_per, *coTip_per, *txNum_ced, tipo, documento);
      !error.isEmpty())
    return corrida.Error(numero, error);
  const QString cuenta = campo(5);
  // The account field carries two codes of three characters each: "123456" gives cta "123" and sub
  // "456".
  const QString dep = campo(3), suc = campo(4), cta = cuenta.left(3), sub = cuenta.right(3);
  txNem_dep->setText(dep);
  txNem_suc->setText(suc);
  txCuenta->setText(cuenta);
  txCod_cta->setText(cta);
  txCod_sub->setText(sub);
  // The order of the boxes is the file's format: txCod_custodio takes field 6 and txAumento_cfb
  // takes field 11. Reordering the list would put values in the wrong boxes.
  int n = 6;
  for (QLineEdit* caja : {txCod_custodio, txNum_cuenta, txInstrumento, txEmision, txAumento_ceb, txAumento_cfb})
    caja->setText(campo(n++));
  // Copied before saving, so the issue check at the end does not depend on what the key "grabar"
  // leaves in the boxes.
  const QString emisor = txNem_emi->text().trimmed(), instrumento = txInstrumento->text(), emision = txEmision->text();
  // Must come before the query below, which can then find a holder created just now.
  CreeAccionista(dep, suc, cta, sub);
  // Identification and account must match together: an existing account that belongs to another
  // document gives no row, and the line is reported as not registered.
  ModUtil::EjecuteSql(QStringLiteral("select a.num_acc, a.nom_acc") + k::kSalto +
                      QStringLiteral("from marbo..CACCIONI a, marbo..CECUENTA b") + k::kSalto +
                      QStringLiteral("where a.num_acc=b.num_acc") + k::kSalto + QStringLiteral("and a.tip_per=") +
                      k::Q(coTip_per->currentText().left(3)) + k::kSalto + QStringLiteral("and a.num_ced=") +
                      k::Q(documento) + k::kSalto + QStringLiteral("and b.nem_dep=") + k::Q(dep) + k::kSalto +
                      QStringLiteral("and b.nem_suc=") + k::Q(suc) + k::kSalto + QStringLiteral("and b.cod_cta=") +
                      k::Q(cta) + k::kSalto + QStringLiteral("and b.cod_sub=") + k::Q(sub));
  const bool registrado = Funciones_Varias::HayFila();
  // Both columns are read before the results are cancelled; without a row they stay empty and are
  // not used.
  const QString numAcc = registrado ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  const QString nombre = registrado ? Funciones_Varias::DevuelvaColumna(2).trimmed() : QString();
  ModUtil::CanceleResultados();
  // An unregistered holder skips the save but does not end the line: the issue is still checked,
  // so one line can report two errors.
  if (!registrado) {
    corrida.Error(numero, QStringLiteral("- El accionista o su relación con la cuenta no está registrado(a)"));
  } else {
    txNum_acc->setText(numAcc);
    MuestreNombre(nombre);
    CopieCodigosCombos();  // the key "grabar" as the user presses it; the toolbar is locked meanwhile
    // The key returns no result here; success is read from UltimaAccionExitosa straight
    // afterwards.
    Pantalla.Menu(QStringLiteral("grabar"));
    if (!Pantalla.UltimaAccionExitosa) corrida.Error(numero, QStringLiteral("- Registro no pudo ser incluído"));
  }
  // A saved beneficiary stays saved; its line still counts the issue that is not enabled.
  ModUtil::EjecuteSql(QStringLiteral("select 1 from estandar..MEMISION") + k::kSalto + QStringLiteral("where nemo_emi=") +
                      k::Q(emisor) + k::kSalto + QStringLiteral("and nemo_ins=") + k::Q(instrumento) + k::kSalto +
                      QStringLiteral("and serie=") + k::Q(emision) + k::kSalto + QStringLiteral("and est_emi in ('I','A')"));
  // One row is enough: the issue must exist for this issuer and instrument with est_emi 'I' or
  // 'A'.
  const bool habilitada = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (!habilitada)
    corrida.Error(numero, QStringLiteral("- La emisión no se encuentra habilitada para su registro a custodia"));
}

// The document is loaded before it receives the event. A fixed event passes its own numbers
// through FijeSuceso; otherwise the numbers in the boxes are only copied as a starting value, and
// may be empty.
void CIMADESF::Imprima() {
  CIINDESF documento(this);
  documento.Cargue();
  if (EventoFijo())
    documento.FijeSuceso(QString::number(Asamblea), QString::number(Suceso));
  else {
    documento.txAsamblea->setText(txAsamblea->text().trimmed());
    documento.txSuceso->setText(txSuceso->text().trimmed());
  }
  plataforma::MuestreModal(documento);
}
