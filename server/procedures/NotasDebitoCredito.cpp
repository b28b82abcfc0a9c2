// The notes to print (see NotasDebitoCredito.h).
#include "server/procedures/NotasDebitoCredito.h"

#include "server/Servidor.h"

namespace procedimientos {

namespace notas_debito_credito_cpp {

// Three positional arguments: the date as 'YYYYMMDD', the post (null: every post) and the
// printed flag 'N' or 'S'. Columns: the flag, the note's key, its number, its post and its date
// as DD/MM/YYYY, by note number.
const char* const kNotas =
    "select n.ind_imp, n.consec_nota, n.num_nota, n.nemo_pue, convert(char(10), n.fec_nota, 103) "
    "from liquid..LINOTAS n where convert(char(8), n.fec_nota, 112) = @fecha "
    "and (@puesto is null or n.nemo_pue = @puesto) and n.ind_imp = @impresas order by n.num_nota";

}  // namespace notas_debito_credito_cpp

void RegistreNotasDebitoCredito() {
  servidor::RegistreProcedimientoSql("liquid", "sp_imprimenotas",
                                     {servidor::ParametroProc::Opcional("@fecha"), servidor::ParametroProc::Opcional("@puesto"),
                                      servidor::ParametroProc::Opcional("@impresas")},
                                     notas_debito_credito_cpp::kNotas);
}

}  // namespace procedimientos
