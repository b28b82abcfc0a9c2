// The scripted world of the repo-in-account screen: the screen loaded as a given user with the
// answers of its load queued, and what a test reads after each step (batches, boxes).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "repo/account/REPORCTA.h"
#include "local/movements/tests/EntornoMovimientos.h"

namespace pruebas {

using Filas = std::vector<std::vector<std::string>>;

// Styles 103 and 112 give dd/mm/yyyy and yyyymmdd. Cargue answers with 14/12/2026 and 20261214,
// and the second is the default date in Saldos. The constants from here to kTipos follow the order
// in which Cargue queues their answers.
inline const std::string kHoy = "select convert(char(10),getdate(),103), convert(char(8),getdate(),112)";
inline const std::string kIncluido =
    "select Description from custodia..INTER_DESCRIPTORES where Category = 21 and DescriptorEnum = 'INCL'";
inline const std::string kPendiente =
    "select Description from custodia..INTER_DESCRIPTORES where Category = 21 and DescriptorEnum = 'PENDDEV'";
inline const std::string kCentro =
    "select DescriptorEnum from custodia..INTER_DESCRIPTORES where Category = 10 and DescriptorId = '1'";
inline const std::string kEntidad =
    "select DescriptorEnum from custodia..INTER_DESCRIPTORES where Category = 34 and DescriptorId = '1'";
inline const std::string kMonedas =
    "select codigo_internacional, des_mon from marbo..CEMONEDA where cod_mon in ('01', '02') order by cod_mon";
inline const std::string kCuentas =
    "select DescriptorId + ' - ' + Description from custodia..INTER_DESCRIPTORES where Category = 22";
inline const std::string kTipos = "exec custodia..sp_Extrae_TiposSaldos";

// Takes bare values and adds the quotes itself. The line breaks before the commas are part of the
// expected text.
inline std::string Perfil(const std::string& usuario, const std::string& sistema, const std::string& tipo) {
  return "execute custodia..sp_UTIL_Perfil @usuario='" + usuario + "'\r\n,@sistema='" + sistema +
         "'\r\n,@perfil=null\r\n,@llamada='e'\r\n,@tipo_empresa='" + tipo + "'";
}
// dep and suc go in as they are, so the caller passes null or a value already quoted. A non-empty
// resto replaces the whole ending from @EsAprobador on and must bring its own leading space.
inline std::string Traspasos(const std::string& dep, const std::string& suc, const std::string& resto = "") {
  return "exec custodia..sp_ExtraeReportosCuenta @nem_dep = " + dep + ", @nem_suc = " + suc +
         ", @isin = null, @cuenta = null, @cenac = null, @tipoCartera = null," +
         (resto.empty() ? " @EsAprobador = 0 , @ReportosMostrar = 0 " : resto);
}
inline std::string Saldos(const std::string& dep, const std::string& suc, const char* aprobador = "0",
                          const std::string& fecha = "20261214") {
  // Only the date is quoted here; the other arguments are inserted as given. The blank at the end
  // belongs to the text.
  return "exec custodia..sp_ExtraeSaldoReportoCuenta @Fecha = '" + fecha + "', @nem_dep = " + dep +
         ", @nem_suc = " + suc + ", @cuenta = null, @cartera = null, @EsAprobador = " + aprobador + " ";
}
// Unlike in Saldos, the date is inserted unquoted so that it can be null; a real date must arrive
// with its quotes.
inline std::string Contratos(const std::string& dep, const std::string& suc, const std::string& fecha = "null") {
  return "exec custodia..sp_ExtraeContratosRenovacion @nem_dep = " + dep + ", @nem_suc = " + suc +
         ", @Contrato = null, @Isin = null, @Cuenta = null, @FechaLiquidacion = " + fecha;
}

inline std::vector<std::string> Nombres(int n) {
  std::vector<std::string> c;
  // Counts from 1: Nombres(3) gives c1, c2, c3.
  for (int i = 1; i <= n; ++i) c.push_back("c" + std::to_string(i));
  return c;
}

// A transfer row (28 columns): its entry, its annotation centre and VencimientoProx; 40,000.00
// moved, nothing waiting, settled, returned or expired.
inline std::vector<std::string> Traspaso(const std::string& id, const std::string& centro, const std::string& vence) {
  // Values are placed by position: counting from zero, centro is 13, the amount moved 16 and vence
  // 22. Inserting or dropping one shifts all those after it.
  return {id,    "14/12/2026", "ALDEB", "ALDEB", "021010000005052", "ALDEB", "RUZAD", "RUZAD", "023010000000006",
          "MHAC", "TP",        "T780781", "KTMHAC078107", centro, "01", "KTC", "40000.00", "0.00", "0.00", "0.00",
          "0.00", "0.00",      vence,   "21/01/2027", "99.25000000", "5.0000", "2.0000", "GOB"};
}

// A balance row (22 columns) with its available amount.
inline std::vector<std::string> Saldo(const std::string& id, const std::string& disponible) {
  // All 22 columns start as zero amounts; the first six and column 15, the available amount, are
  // then overwritten, so the rest stay "0.00".
  std::vector<std::string> f(22, "0.00");
  f[0] = id, f[1] = "ALDEB", f[2] = "ALDEB", f[3] = "023010000000006", f[4] = "KTC", f[5] = "GOB";
  f[15] = disponible;
  return f;
}

class EntornoReporto : public EntornoMovimientos {
 protected:
  // The defaults describe a broker user with empty grids, so a test names only what differs. A
  // null perfil queues nothing, whereas a null entidad still queues an empty answer, since that
  // question is asked anyway.
  struct Carga {
    const char* linea = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
    const char* perfil = "CORRE";  // null: not asked
    const char* entidad = "RUZAD";
    Filas traspasos{}, saldos{}, contratos{};
    bool soloConsulta = false;
  };

  // The screen loaded as `c.linea`'s user, the load's answers queued in order.
  std::unique_ptr<REPORCTA> Cargue(const Carga& c) {
    // Set before the screen is built and loaded, so that the load runs as this user.
    gLineaComandos = QString::fromLatin1(c.linea);
    // Answers are handed out in the order queued. One too many or too few here would give every
    // later question the wrong reply, so a change in the order of the load's queries must be
    // repeated here.
    conexion_->EncoleFilas({"d", "a"}, {{"14/12/2026", "20261214"}});
    EncoleValor("INCLUIDO");
    EncoleValor("PENDIENTE DEVOLUCION");
    EncoleValor("DOREZ");
    if (c.entidad) EncoleValor(c.entidad); else EncoleVacio();
    conexion_->EncoleFilas({"m", "d"}, {{"KTC", "COLONES"}, {"USD", "DOLARES"}});
    conexion_->EncoleFilas({"c"}, {{"301 - REPORTO EN CUENTA COLONES"}, {"302 - REPORTO EN CUENTA DOLARES"}});
    conexion_->EncoleFilas({"c"}, {{"AP - APORTES"}, {"MG - MARGENES"}});
    // In consultation mode the contracts answer is left out, and the same flag goes to the
    // screen's constructor.
    EncoleRefresco(c.perfil, c.traspasos, c.saldos, c.contratos, !c.soloConsulta);
    auto p = std::make_unique<REPORCTA>(c.soloConsulta);
    p->Form_Load();
    // Read straight after Form_Load, before the test takes any step, so both lists hold what the
    // load itself produced.
    carga_ = Nuevos();
    cajasCarga_ = Cajas();
    return p;
  }
  // The answers of the start routine: the profile, then the three grids.
  void EncoleRefresco(const char* perfil, const Filas& traspasos = {}, const Filas& saldos = {},
                      const Filas& contratos = {}, bool conContratos = true) {
    // The profile must come before the grids. The 28, 22 and 8 names give the widths of the three
    // answers, so the rows passed in need as many values.
    if (perfil) EncoleValor(perfil);
    conexion_->EncoleFilas(Nombres(28), traspasos);
    conexion_->EncoleFilas(Nombres(22), saldos);
    if (conContratos) conexion_->EncoleFilas(Nombres(8), contratos);
  }

  std::vector<std::string> carga_, cajasCarga_;  // what the last load sent and showed
};

}  // namespace pruebas
