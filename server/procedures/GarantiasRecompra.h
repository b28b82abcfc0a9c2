// The exchange's procedures of the guarantees of repurchase operations: bursatil's server date
// (sp_fecha_hora), the valuation of a contribution (sp_valoriza_aporte_output), the check of an
// issue's multiples (sp_TEB_verifica_multiplo) and the transfer instruction of a contribution to
// the trust (sp_Alta_INSTRUCCIONES); estandar's positions available for a contribution
// (sp_ME_dispoinble_aportes); and the guarantee reports by broker: the initial guarantees
// (sp_repo_gar), every guarantee row (sp_repo_detgar) and the shortfalls by term band
// (sp_repo_garxpla).
#pragma once

namespace procedimientos {

void RegistreGarantiasRecompra();

}  // namespace procedimientos
