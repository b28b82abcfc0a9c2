#include "picklists/CICDEMIEST.h"

namespace cicdemiest_cpp {

const DisenoConsulta kDiseno{
    "CICDEMIEST",
    "Consulta de emisiones estandarizadas",
    "e.cod_emi, m.nom_emi, i.nom_ins, convert(char(10),e.fec_emi,103), "
    "convert(char(10),e.fec_ven,103), e.nem_emi, e.nem_ins, e.num_isi",
    "marbo..CEMISION e, marbo..CEINSTRU i, marbo..CEMISORE m",
    "e.nem_emi=m.nem_emi and e.nem_ins=i.nem_ins and e.est_emi='I' and e.tip_est in('I','A')",
    "",
    "e.cod_emi, e.nem_emi, e.nem_ins",
    {"Serie", "Nombre emisor", "Nombre instrumento", "Emitida", "Vencimiento", "Emisor", "Instrum.",
     "Isin"},
    {
        {"txCod_emi", "cod_emi", "e", "Número de Serie"},
        {"txNem_emi", "nem_emi", "e", "Código de ente emisor"},
        {"txNom_emi", "nom_emi", "m", "Nombre del ente emisor"},
        {"txNem_ins", "nem_ins", "i", "Código de instrumento"},
        {"txNom_ins", "nom_ins", "i", "Nombre del instrumento"},
        {"txFec_emi", "fec_emi", "e", "Fecha de emisión", "F"},
        {"txNum_tit", "num_tit", "e", "Número del título"},
        {"txFec_ven", "fec_ven", "e", "Fecha de vencimiento", "F"},
        {"txNum_isi", "num_isi", "e", "Código de ISIN"}}};

constexpr int kLargoIsin = 12;

}  // namespace cicdemiest_cpp

CICDEMIEST::CICDEMIEST(QWidget* padre) : FormaCodigos(cicdemiest_cpp::kDiseno, padre) {}

void CICDEMIEST::conDevuelvaValores() {
  pIsin.FijeTexto(Celda(7).left(cicdemiest_cpp::kLargoIsin));
  Devuelva(5, pEmisor);
  Devuelva(6, pInstrumento);
  Devuelva(0, pSerie);
}
