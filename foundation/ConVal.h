// Validators and fillers bound to the code boxes of any screen. A validator looks the typed
// code up and writes the name, or the incorrect-code marker, into the caller's name box; it
// never stops the caller, which decides from `encontrado` what to do. A filler copies the data
// of an issue into the caller's boxes.
#pragma once

#include <QString>
#include <cstdint>

class ObjetoGeneral;
class QLineEdit;

namespace ConVal {

void ValideEmisor(QLineEdit& emisor, QLineEdit& nombre, bool avise, bool& encontrado,
                  bool vacioPermitido = false);
void ValideInstrumento(QLineEdit& instrumento, QLineEdit& nombre, bool avise, bool& encontrado);
// The currency box is first padded to two digits ("0" on the left; a zero code becomes blanks).
void ValideMoneda(QLineEdit& moneda, QLineEdit& nombre, bool avise, bool& encontrado);
void ValideCustodio(QLineEdit& custodio, QLineEdit& nombre, bool avise, bool& encontrado,
                    bool vacioPermitido = false);
// `vacioPermitido` applies when both boxes are empty.
void ValideCuentaCustodio(QLineEdit& custodio, QLineEdit& cuenta, QLineEdit& nombre, bool avise,
                          bool& encontrado, bool vacioPermitido = false);
void ValideBeneficiario(QLineEdit& pais, QLineEdit& banco, QLineEdit& localizacion,
                        QLineEdit& branchCode, QLineEdit& cuenta, QLineEdit& beneficiario,
                        QLineEdit& nombre, bool avise, bool& encontrado);
void ValideTipoAnotacion(QLineEdit& tipo, QLineEdit& nombre, bool avise);
void ValideTipoAnotacion(QLineEdit& tipo, QLineEdit& nombre, bool avise, bool& encontrado);
void ValideAccionista(QLineEdit& accionista, QLineEdit& nombre, bool avise, bool& encontrado,
                      bool vacioPermitido = false);
// An empty branch receives the depositor's lowest branch, or "?????" when it has none.
void ValideDepositante(QLineEdit& depositante, QLineEdit& sucursal, QLineEdit& nombreDepositante,
                       QLineEdit& nombreSucursal, bool avise, std::int16_t modo,
                       bool& encontrado, bool vacioPermitido = false);
// Leaving the depositant box of a report's filter: empty clears the branch and both names;
// otherwise the depositant's lowest branch is put in and both are checked with warnings, or
// "????" and no names when it has none.
void SalgaDepositanteFiltro(QLineEdit& depositante, QLineEdit& sucursal, QLineEdit& nombreDepositante,
                            QLineEdit& nombreSucursal);
// The account box is normalised to six characters before the lookup.
void ValideCuentaCliente(QLineEdit& depositante, QLineEdit& sucursal, QLineEdit& cuenta,
                         QLineEdit& nombre, bool avise, bool& encontrado);
// The same, with the name handed back through a value holder.
void ValideCuentaCliente(QLineEdit& depositante, QLineEdit& sucursal, QLineEdit& cuenta,
                         ObjetoGeneral& nombre, bool avise, bool& encontrado);

void LleneDatosIsin(QLineEdit& isin, QLineEdit& emisor, QLineEdit& instrumento, QLineEdit& serie,
                    QLineEdit& moneda, QLineEdit& fechaEmision, QLineEdit& fechaVencimiento);
void LleneDatosEmision(QLineEdit& isin, QLineEdit& emisor, QLineEdit& instrumento,
                       QLineEdit& serie, QLineEdit& moneda, QLineEdit& fechaEmision,
                       QLineEdit& fechaVencimiento);

}  // namespace ConVal
