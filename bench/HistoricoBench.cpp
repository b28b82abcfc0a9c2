// The operation query screen's search by title in a month's history: November's detail holds
// 1,000,000 title rows of one depositant (1,000 operations of 1,000 titles, every one coupon 1,
// built by insert ... select in the bench's own data folder), queried with title 0 and coupon 1
// so that every row matches, through the embedded backend and the screen's paging. Pages 1, 500
// and 999 are each timed against a floor measured in the same run, the first page of a month of
// 1,001 rows through the same path, the two taking turns at going first. Targets: each page
// within 1.5 times the others and at most 5 times the floor ("relacion"); memory flat
// ("mb_rss" at the far pages as at the first). Beside it, "mb_sqlite" is SQLite's own share
// (the page caches of the attached databases and the statements the connection keeps) and
// "mb_monticulo" the heap in use, so that what grows is told apart from what the allocator
// holds: every page sends its own key, and the stand-in keeps no text sent once.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/MemoriaProceso.h"
#include "bench/Principal.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "local/queries/CECONOPE.h"
#include "local/queries/ConsultaTitulo.h"
#include "local/queries/PeriodoHistorico.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "server/Servidor.h"
#include "shell/ServidorDemo.h"

namespace {

// November: 1,000 operations of 1,000 titles. October, the floor: one operation of 1,001.
const char* const kGuion = R"(use historico
go
delete from CEMD2611
delete from CEME2611
delete from CEMD2610
delete from CEME2610
create table DIGITOS (d char(1) not null, primary key (d))
go
insert into DIGITOS values ('0')
insert into DIGITOS values ('1')
insert into DIGITOS values ('2')
insert into DIGITOS values ('3')
insert into DIGITOS values ('4')
insert into DIGITOS values ('5')
insert into DIGITOS values ('6')
insert into DIGITOS values ('7')
insert into DIGITOS values ('8')
insert into DIGITOS values ('9')
go
insert into CEME2611 (num_ope, fec_ope, nem_dep, nem_suc, nem_emi, nem_ins)
  select '000000000' + a.d + b.d + c.d, '20261130', 'ALDEB', 'ALDEB', 'MHAC', 'TP' from DIGITOS a, DIGITOS b, DIGITOS c
go
insert into CEMD2611 (num_ope, fec_ope, num_tit, num_cup, num_amo, conse, val_fa, cod_cta, cod_sub, nem_cus, sub_cus)
  select e.num_ope, e.fec_ope, '000000' + substring(e.num_ope, 10, 3) + a.d + b.d + c.d, '000000000001', '000000000000',
         '001', 1000.00, '000', '112', 'QVD', 'QVD'
  from CEME2611 e, DIGITOS a, DIGITOS b, DIGITOS c
go
insert into CEME2610 (num_ope, fec_ope, nem_dep, nem_suc, nem_emi, nem_ins)
  values ('000000000001', '20261031', 'ALDEB', 'ALDEB', 'MHAC', 'TP')
insert into CEMD2610 (num_ope, fec_ope, num_tit, num_cup, num_amo, conse, val_fa, cod_cta, cod_sub, nem_cus, sub_cus)
  select '000000000001', '20261031', '000000001' + a.d + b.d + c.d, '000000000001', '000000000000', '001', 1000.00,
         '000', '112', 'QVD', 'QVD'
  from DIGITOS a, DIGITOS b, DIGITOS c
insert into CEMD2610 (num_ope, fec_ope, num_tit, num_cup, num_amo, conse, val_fa, cod_cta, cod_sub, nem_cus, sub_cus)
  values ('000000000001', '20261031', '000000002000', '000000000001', '000000000000', '001', 1000.00, '000', '112',
          'QVD', 'QVD')
go
)";

// A box would stop the run waiting for a click: it is answered at once, its text kept.
class SinCajas : public plataforma::ServicioMensajes {
 public:
  int Muestre(const plataforma::CajaMensaje& caja) override {
    texto += caja.texto.toStdString() + " | ";
    return plataforma::vbOK;
  }
  void Beep() override {}
  std::string texto;
};
SinCajas sinCajas;

// The demo data with the two months, and ALDEB's broker logged in.
struct Datos {
  QTemporaryDir carpeta;
  Datos() {
    plataforma::InstaleServicioMensajes(&sinCajas);
    if (!ServidorDemo::Instale(carpeta.path()).isEmpty()) throw std::runtime_error("demo data failed");
    auto r = servidor::Servidor::Abra(carpeta.path().toStdString())->EjecuteTextoGuion(kGuion);
    if (!r.Ok()) throw std::runtime_error("bench history failed: " + r.mensajes.at(0).texto);
    if (!ModUtil::AbraSesion(QStringLiteral("(local)"), QStringLiteral("CORREDOR"),
                             Sistemas::ClaveServidor(ServidorDemo::ClaveDemo()), QStringLiteral("PC1"),
                             QStringLiteral("custodia"), QStringLiteral("ALDEB"), QStringLiteral("VORTA")))
      throw std::runtime_error("bench login failed");
    gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -eALDEB -iPUEST");
    const QString filas = ModUtil::DevuelvaValor(QStringLiteral("select count(*) from historico..CEMD2611"));
    if (filas.trimmed() != QLatin1String("1000000")) throw std::runtime_error("bench history: " + filas.toStdString() + " rows");
  }
};

void Salga(QWidget* control) {
  QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(control, &sale);
}

// One screen on one month's search by title, moved page by page.
class Consulta {
 public:
  explicit Consulta(const char* mes) {
    p_.Form_Activate();
    p_.optTitulo->click();
    PeriodoHistorico& h = p_.Periodo();
    h.ophistorico->click();
    h.txtmes_corte->setText(QString::fromLatin1(mes));
    Salga(h.txtmes_corte);
    h.txtano_corte->setText(QStringLiteral("2026"));
    Salga(h.txtano_corte);
    if (!h.EsHistorico()) throw std::runtime_error("bench: the month's history was not taken");
  }
  // The first page, asked afresh.
  int Primera() {
    ConsultaTitulo& t = p_.Titulo();
    t.txttitulo->setText(QStringLiteral("0"));
    t.txtamortizacion->setText(QStringLiteral("0"));
    t.txtcupon->setText(QStringLiteral("1"));
    p_.CmdRefrescar->click();
    pagina_ = 1;
    return Filas();
  }
  // From the page before (or after) `pagina` to it: the page timed.
  void Vaya(int pagina) {
    if (pagina_ == 0) Primera();
    if (pagina == 1) return;  // the first page is asked afresh
    while (pagina_ < pagina - 1) Baje();
    while (pagina_ > pagina - 1) Suba();
  }
  int Baje() {
    p_.Pagedown->click();
    ++pagina_;
    return Filas();
  }
  int Suba() {
    p_.Pageup->click();
    --pagina_;
    return Filas();
  }
  int Filas() {
    const int filas = p_.Titulo().TITCUPAMOGRID->CantidadFilas();
    if (filas != 1000)
      throw std::runtime_error("history page " + std::to_string(pagina_) + ": " + std::to_string(filas) +
                               " rows; boxes: " + sinCajas.texto);
    return filas;
  }

 private:
  CECONOPE p_;
  int pagina_ = 0;
};

double Segundos(const std::function<int()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(f());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Page `pagina` of the million against the floor's first page, taking turns at going first.
void Pagina(benchmark::State& estado) {
  static Datos datos;
  // never destroyed: no screen may outlive the application
  static Consulta& millon = *new Consulta("11");
  static Consulta& piso = *new Consulta("10");
  const int pagina = static_cast<int>(estado.range(0));
  millon.Vaya(pagina);
  double paginaSeg = 0, pisoSeg = 0;
  bool primeroPagina = true;
  // A page away from the first: down to it timed, back up untimed.
  const auto pidaPagina = [&] {
    if (pagina == 1) return Segundos([] { return millon.Primera(); });
    const double s = Segundos([] { return millon.Baje(); });
    millon.Suba();
    return s;
  };
  for (auto _ : estado) {
    if (primeroPagina) {
      paginaSeg += pidaPagina();
      pisoSeg += Segundos([] { return piso.Primera(); });
    } else {
      pisoSeg += Segundos([] { return piso.Primera(); });
      paginaSeg += pidaPagina();
    }
    primeroPagina = !primeroPagina;
  }
  const auto n = static_cast<double>(estado.iterations());
  const double porPagina = paginaSeg / n;
  estado.counters["ms_pagina"] = porPagina * 1000;
  estado.counters["ms_piso"] = pisoSeg * 1000 / n;
  estado.counters["relacion"] = porPagina / (pisoSeg / n);
  estado.counters["mb_rss"] = bench::MemoriaMb("VmRSS:");
  estado.counters["mb_sqlite"] = static_cast<double>(sqlite3_memory_used()) / (1024 * 1024);
  estado.counters["mb_monticulo"] = static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}
BENCHMARK(Pagina)->Arg(1)->Arg(500)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
