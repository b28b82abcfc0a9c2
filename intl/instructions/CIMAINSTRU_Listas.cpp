// The lookups the instruction screen opens from its clickable labels; each list writes the
// chosen row into the screen's own boxes.
#include <QLabel>
#include <QLineEdit>

#include "foundation/Funciones_Varias_Controles.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "picklists/CICDBANINT.h"
#include "picklists/CICDBENE.h"
#include "picklists/CICDCONTRA.h"
#include "picklists/CICDCUEBAC.h"
#include "picklists/CICDCUEBAN.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/EjecutorModal.h"

namespace cimainstru_listas_cpp {

// The list over the screen, searched at opening or not, shown modally.
template <typename Lista, typename Prepare>
void Abra(QWidget* pantalla, bool inicieConBusqueda, Prepare prepare) {
  Lista lista(pantalla->window());
  lista.fConsulta.InicieConBusqueda = inicieConBusqueda;
  prepare(lista);
  plataforma::MuestreModal(lista);
}

}  // namespace cimainstru_listas_cpp

void CIMAINSTRU::ConecteListas() {
  for (Ficha* f : {&COM, &VEN}) {
    const bool compra = f == &COM;
    f->etContraparte->alClic = [this, f] { EscojaContraparte(*f); };
    // The sale's issue is chosen only for a new instruction, straight into the record.
    const auto emision = [this, f, compra] {
      if (compra && CAMPOS.I_o_M())
        EscojaEmisionEstandar(f->Isin, f->Nem_emi, f->Nem_ins, f->Cod_emi);
      else if (!compra && CAMPOS.modo == QLatin1String("I"))
        EscojaEmisionEstandar(f->Isin, txNem_emi, txNem_ins, txCod_emi);
    };
    f->etIsin->alClic = emision;
    f->etCodigos->alClic = emision;
  }
  etNem_ban->alClic = [this] {
    if (!CAMPOS.I_o_M()) return;
    ConVal::EscojaBancoLocal(*txNem_ban, true);
    ValideBancoLocal();
  };
  etNum_cuenta_local->alClic = [this] {
    if (!CAMPOS.I_o_M()) return;
    cimainstru_listas_cpp::Abra<CICDCUEBAC>(this, true, [this](CICDCUEBAC& l) {
      l.pDepositante = txNem_dep;
      l.pSucursal = txNem_suc;
      l.pBanco = txNem_ban;
      l.pCuenta = txNum_cuenta_local;
    });
  };
  etBanco->alClic = [this] {
    if (!CAMPOS.I_o_M()) return;
    cimainstru_listas_cpp::Abra<CICDBANINT>(this, false, [this](CICDBANINT& l) {
      l.pCod_pai = txCod_pai;
      l.pCod_Banco = txCod_banco;
      l.pLocalizacion = txLocalizacion;
      l.pBranch_code = txBranch_code;
    });
    MuestreBancoInternacional();
  };
  etNum_cuenta_internacional->alClic = [this] {
    if (!CAMPOS.I_o_M()) return;
    cimainstru_listas_cpp::Abra<CICDCUEBAN>(this, false, [this](CICDCUEBAN& l) {
      l.pCod_pai = txCod_pai;
      l.pCod_Banco = txCod_banco;
      l.pLocalizacion = txLocalizacion;
      l.pBranch_code = txBranch_code;
      l.pNum_cuenta = txNum_cuenta_internacional;
    });
    MuestreBancoInternacional();
    MuestreTitularCuenta();
    Funciones_Varias::EnfoqueSiPuede(txNum_cuenta_internacional);
  };
  etCod_beneficiario->alClic = [this] {
    if (!CAMPOS.I_o_M()) return;
    cimainstru_listas_cpp::Abra<CICDBENE>(this, false, [this](CICDBENE& l) {
      l.pCod_pai = txCod_pai;
      l.pCod_Banco = txCod_banco;
      l.pLocalizacion = txLocalizacion;
      l.pBranch_code = txBranch_code;
      l.pNum_cuenta = txNum_cuenta_internacional;
      l.pCod_beneficiario = txCod_beneficiario;
    });
    MuestreBancoInternacional();
    MuestreTitularCuenta();
    MuestreBeneficiario();
    Funciones_Varias::EnfoqueSiPuede(txCod_beneficiario);
  };
  etCod_mon_ven->alClic = [this] { EscojaMonedaCambio(txCod_mon_ven, etNombreMonedaVen); };
  etCod_mon_com->alClic = [this] { EscojaMonedaCambio(txCod_mon_com, etNombreMonedaCom); };
}

void CIMAINSTRU::EscojaContraparte(Ficha& f) {
  if (!CAMPOS.I_o_M()) return;
  cimainstru_listas_cpp::Abra<CICDCONTRA>(this, true, [&f](CICDCONTRA& l) { l.pContraparte = f.Contraparte; });
  MuestreNombreContraparte(f);
  Funciones_Varias::EnfoqueSiPuede(f.Contraparte);
}

void CIMAINSTRU::EscojaEmisionEstandar(QLineEdit* isin, QLineEdit* emisor, QLineEdit* instrumento, QLineEdit* serie) {
  ConVal::EscojaEmision(*isin, *emisor, *instrumento, *serie);
}

void CIMAINSTRU::EscojaMonedaCambio(QLineEdit* caja, QLabel* nombre) {
  if (!CAMPOS.I_o_M()) return;
  ConVal::EscojaMoneda(*caja, true);
  ValideMonedaCambio(caja, nombre);
}
