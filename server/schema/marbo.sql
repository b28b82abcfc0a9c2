use marbo
go
-- Depository database: code tables, issuers and issues, depositants and their accounts,
-- shareholders, pending operations and the titles of local custody.
-- Zero-padded numbers (operations, titles, coupons, amortisations) are text: paging keys
-- are built by concatenating them.

-- Local banks.
create table CEBANCAN (
  nem_ban char(5) not null,
  des_ban varchar(60) not null,
  primary key (nem_ban))

-- Countries, by two-letter code.
create table CEPAISES (
  cod_pai char(2) not null,
  nom_pai varchar(60) not null,
  primary key (cod_pai))

-- Currencies: '01' local currency, '02' US dollars; codigo_internacional is the ISO code.
create table CEMONEDA (
  cod_mon char(2) not null,
  des_mon varchar(40) not null,
  codigo_internacional char(3) null,
  primary key (cod_mon))

-- Issuers; estado 'A' active.
create table CEMISORE (
  nem_emi char(5) not null,
  nom_emi varchar(60) not null,
  estado char(1) not null default 'A',
  primary key (nem_emi))

-- Instruments. ind_tit 'T' titles, 'C' coupons kept as their own rows; for_puja the bidding
-- form; ind_cap, ind_pre and ind_fec the capture indicators of the title screens. The pending-
-- operation capture reads: cla_ins 'C' no price, periodicity, rate nor interest date; tip_ins '2'
-- shares (quantities instead of amounts); tip_ven the kind S, T, N, V or I (which dates it
-- needs); req_ava and ava_gar 'S' a guarantor required; ind_flu 'S' floating rate; req_emi 'S'
-- the emission date required.
create table CEINSTRU (
  nem_ins char(5) not null,
  nom_ins varchar(60) not null,
  mon_ins char(2) not null,
  estado char(1) not null default 'A',
  ind_cap char(1) null,
  ind_tit char(1) not null default 'T',
  ind_pre char(1) null,
  ind_fec char(1) null,
  for_puja char(1) null,
  cla_ins char(1) null,
  tip_ins char(1) null,
  tip_ven char(1) null,
  req_ava char(1) null,
  ind_flu char(1) null,
  ava_gar char(1) null,
  req_emi char(1) null,
  primary key (nem_ins))

-- Instruments registered for each issuer; gen_tit 'S' when titles are generated;
-- cod_ori the origin of the securities (AES, FCE, INT, REG).
create table CEINSVAL (
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  estado char(1) not null default 'A',
  gen_tit char(1) null,
  cod_ori char(3) null,
  primary key (nem_emi, nem_ins))

-- Denomination multiples of an issuer's instrument.
create table CEMULT (
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  multiplos numeric(18,2) not null,
  primary key (nem_emi, nem_ins))

-- Periodicity of floating-rate instruments; nem_tas their reference rate in CETASAS.
create table CEINSFLU (
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  perio smallint not null,
  nem_tas char(5) null,
  primary key (nem_emi, nem_ins))

-- Issues (series) with their ISIN. est_emi 'I' issued; tip_est 'I'/'A' standardised; mon_con the
-- amount issued.
create table CEMISION (
  cod_emi char(10) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  num_isi char(12) not null,
  fec_emi datetime not null,
  fec_ven datetime null,
  est_emi char(1) not null default 'I',
  tip_est char(1) null,
  num_tit int null,
  tas_nom numeric(9,4) null,
  negociable char(1) null,
  mon_con numeric(18,2) null,
  primary key (cod_emi, nem_emi, nem_ins))

-- Depositants and their branches; entidad is the three-digit code inside account numbers;
-- tip_dep 'PTO' for brokers.
create table CEDEPOSI (
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  nom_dep varchar(60) not null,
  nom_suc varchar(60) null,
  tip_dep char(3) not null,
  entidad char(3) not null,
  estado char(1) not null default 'A',
  primary key (nem_dep, nem_suc))
go
-- One row per depositant, for the entity lists.
create view vwCEDEPOSI as
  select distinct nem_dep, nom_dep from marbo..CEDEPOSI
go
-- Shareholders and fund investors. Column order is the order of the register screen's record.
-- estado IA/MA holder and IR/MR representative included or modified, A confirmed; the screen
-- sends the code with the blank that follows it in its list.
create table CACCIONI (
  tip_per char(3) not null,
  num_ced varchar(23) not null,
  representante char(10) null,
  num_acc char(10) not null,
  nom_acc varchar(100) not null,
  dir_acc varchar(150) not null,
  apa_pos varchar(20) null,
  tel_hab varchar(20) null,
  tel_ofi1 varchar(20) null,
  tel_ofi2 varchar(20) null,
  num_fax1 varchar(20) null,
  num_fax2 varchar(20) null,
  dir_int varchar(60) null,
  cod_pai char(2) not null,
  apellido1 varchar(30) null,
  apellido2 varchar(30) null,
  nombres varchar(40) null,
  estado varchar(3) null,
  fecha_ingreso datetime null,
  exento bit null,
  oficio_exento varchar(20) null,
  fecha_ven_oficio datetime null,
  fecha_nacimiento datetime null,
  timestamp timestamp,
  primary key (num_acc))

-- The rules of the books read a holder's owners on every write of the register: the holders one
-- represents, and those of an identification.
create index representados on CACCIONI (representante)
create index tenedor_documento on CACCIONI (tip_per, num_ced)

-- Issuers a holder is registered with and how dividends are paid (pago_dividendos 1 to 4;
-- 3 is a transfer to the account cuenta at the local bank banco).
create table CACCIEMI (
  num_acc char(10) not null,
  nem_emi char(5) not null,
  pago_dividendos char(1) null,
  cuenta varchar(30) null,
  banco char(5) null,
  primary key (num_acc, nem_emi))

-- Securities accounts of the depositants' clients. cuenta is the 15-digit number with its
-- mod-11 check digit; cod_cta and cod_sub are its digits 9-11 and 12-14; estado A active,
-- I inactive, S suspended, P pending; num_ofi/fec_ven_ofi the letter of a tax exemption;
-- fec_mod the last adjustment.
create table CECUENTA (
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  cuenta char(15) not null,
  num_acc char(10) null,
  tip_per char(3) null,
  num_ced varchar(23) null,
  des_cta varchar(300) not null,
  des_suc varchar(60) null,
  estado char(1) not null default 'A',
  cta_exe bit not null default 0,
  residente bit not null default 1,
  extranjero bit not null default 0,
  email varchar(60) null,
  num_ofi varchar(20) null,
  fec_ven_ofi datetime null,
  fec_mod datetime null,
  timestamp timestamp,
  primary key (nem_dep, nem_suc, cod_cta, cod_sub))

-- A holder's accounts, whose depositants keep it (the rules of the books, on every write of the
-- register).
create index cuentas_del_tenedor on CECUENTA (num_acc)

-- Accounts exempt from tax for an issuer and currency.
create table CUENTAS_EMISORES_EXENTOS (
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  nem_emi char(5) not null,
  cod_mon char(2) not null,
  primary key (nem_dep, nem_suc, cod_cta, cod_sub, nem_emi, cod_mon))

-- Account adjustments read from files: estadoLeg and estadoVQ 'PEND' until processed for the
-- other systems and the central registry, then 'OK' or 'ERR' with the detail; ultima 'S' for
-- the rows of the latest load of the depositant and branch.
create table AJUSTES_CUENTAS (
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  cuenta char(15) not null,
  tip_per char(3) null,
  num_ced varchar(23) null,
  descripcion varchar(60) null,
  residente char(1) null,
  extranjero char(1) null,
  estadoLeg char(4) null,
  estadoVQ char(4) null,
  detalleLeg varchar(255) null,
  detalleVQ varchar(255) null,
  ultima char(1) null,
  fechaReg datetime null)

-- Custodies and sub-custodies; ind_cus the kind of custody; pig_bol/pig_dep 'S' when the
-- custody holds guarantees for the exchange or for participants; ope_sal 'N' when an exit
-- needs no operation; dia_min and dia_max the days to maturity a custody of ind_cus 'S' takes
-- (none: any).
create table CECUSTOD (
  nem_cus char(5) not null,
  des_cus varchar(60) not null,
  sub_cus char(5) not null,
  des_sub varchar(60) null,
  ind_cus char(1) null,
  estado char(1) not null default 'A',
  pig_bol char(1) null,
  pig_dep char(1) null,
  ope_sal char(1) null,
  dia_min smallint null,
  dia_max smallint null,
  primary key (nem_cus, sub_cus))

-- Floating-rate references and their history.
create table CETASTIP (
  nem_tas char(5) not null,
  des_tas varchar(60) not null,
  primary key (nem_tas))

create table CETASAS (
  nem_tas char(5) not null,
  fec_inc datetime not null,
  por_tas numeric(9,4) not null,
  primary key (nem_tas, fec_inc))

-- Custody places.
create table CELUCUST (
  nem_lug char(5) not null,
  nom_lug varchar(60) not null,
  primary key (nem_lug))

-- Rejection motives; origen 1 for those of deliveries.
create table CEMOTIDE (
  nem_dev char(3) not null,
  des_dev varchar(60) not null,
  origen tinyint not null default 1,
  primary key (nem_dev))

-- Day-count bases for interest.
create table CEBASCAL (
  cod_cal char(2) not null,
  des_cal varchar(40) not null,
  base_dia smallint not null,
  base_ano smallint not null,
  primary key (cod_cal))

-- Process dates of the depository.
create table CECONPRO (
  nem_pro char(10) not null,
  fec_par datetime not null,
  primary key (nem_pro))

-- Pending operations. Columns 1 to 33 are the record of the pending-operation screen, in its
-- order; est_ope '000' new; ind_fue 1 exchange, 2 ORV, 3 other; des_tit 01 buyer, 02 depository,
-- 03 seller.
create table CEOPENDI (
  num_ope char(12) not null,
  fec_ope datetime not null,
  ind_mer char(1) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  nem_ava char(5) null,
  tas_fac numeric(9,4) null,
  precio numeric(14,2) null,
  perio smallint null,
  fec_ven datetime null,
  fec_int datetime null,
  fec_pla datetime null,
  val_fa numeric(18,2) not null,
  sal_pen numeric(18,2) not null,
  pue_com char(5) not null,
  suc_com char(5) not null,
  pue_ven char(5) not null,
  suc_ven char(5) not null,
  mon_liq char(2) null,
  cus_sal char(5) null,
  sub_sal char(5) null,
  gar_rec numeric(9,3) null,
  dia_rec varchar(4) null,
  ind_paq char(1) not null default 'N',
  des_tit char(2) not null,
  ind_flu char(1) not null default 'N',
  ind_amo char(1) not null default 'N',
  est_ope char(3) not null default '000',
  ind_fue char(1) not null,
  ope_ant char(12) null,
  nem_lug char(5) null,
  fec_emi datetime null,
  timestamp timestamp,
  primary key (num_ope))

-- Consecutives by key (system, source, kind); ultimo the last one given.
create table CECONSEC (
  cod_sis char(2) not null,
  cod_fue varchar(10) not null,
  cod_tip varchar(10) not null,
  des_con varchar(40) null,
  ultimo int not null,
  primary key (cod_sis, cod_fue, cod_tip))

-- Denominations of a pending operation: quantity and face value per account and custody.
create table CEOPEDEN (
  num_ope char(12) not null,
  con_ope smallint not null,
  can_tit int not null,
  val_fa numeric(18,2) not null,
  tit_dig int not null default 0,
  ind_exe char(1) null,
  ind_exi char(1) null,
  cus_ent char(5) null,
  sub_ent char(5) null,
  cod_cta char(3) null,
  cod_sub char(3) null,
  primary key (num_ope, con_ope))

-- Typed titles, coupons and amortisations of pending operations.
create table CETITULO (
  num_ope char(12) not null,
  con_ope smallint not null,
  num_tit char(12) not null,
  num_cup char(12) not null,
  num_amo char(12) not null,
  conse smallint not null,
  val_fa numeric(18,2) not null,
  fec_ven datetime null,
  ind_exi char(1) null,
  ind_ext char(1) null,
  ind_imp char(1) not null default '0',
  est_tit char(3) null,
  num_lot int null,
  num_ent int null,
  con_dev smallint null,
  timestamp timestamp,
  primary key (num_ope, num_tit, num_cup, num_amo, conse))

-- Header data of the typed titles of an operation.
create table CEDETITU (
  num_ope char(12) not null,
  fec_pri datetime null,
  por_pre numeric(9,4) null,
  pue_ven char(5) null,
  suc_ven char(5) null,
  nem_emi char(5) null,
  pue_com char(5) null,
  des_tit char(2) null,
  nem_ins char(5) null,
  ind_dev char(1) null,
  primary key (num_ope))

-- Observations of returned deliveries.
create table CEOBSEDE (
  num_ope char(12) not null,
  nem_dev char(3) not null,
  observa varchar(255) null)

-- Purchase operations held in local custody, one row per operation number and date.
-- nem_dep/nem_suc: the holder now; pue_com/suc_com: who bought it (the holder until a direct
-- transfer changes it). nem_emi, nem_ins, num_isi: issuer, instrument and ISIN of the issue.
-- tas_fac (rate) or precio (price): ind_tas says which one the screens show, 1 rate, 2 price.
-- perio: periodicity of the coupons. cod_mon: '01' local currency, '02' US dollars.
-- man_val 'S': the issue keeps its value in dollars and needs the day's exchange rate.
-- ind_mac 'S' macro-title (one title for the whole issue, split into holdings by account);
-- ind_ind 'S' under individualisation (its macro is being turned into single titles);
-- ind_fun 'S' fungible titles (they may not leave custody one by one).
-- ind_fec: the date indicator an authorised exit of the whole operation sends back.
-- ind_bol 'S' the operation comes from an exchange trade, 'N' the buyer must name one.
-- usu_uso: the user working on it exclusively, null when free.
-- nem_ava .. fec_emi: the issue's header the operation queries show (guarantor, floating and
-- amortising flags, premium, interest date, amortisations and their first date, issue date).
create table CEMAENCA (
  num_ope char(12) not null,
  fec_ope datetime not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  pue_com char(5) null,
  suc_com char(5) null,
  nem_emi char(5) null,
  nem_ins char(5) null,
  num_isi varchar(12) null,
  tas_fac numeric(9,4) null,
  precio numeric(14,4) null,
  ind_tas tinyint not null default 1,
  perio smallint null,
  cod_mon char(2) not null default '01',
  man_val char(1) not null default 'N',
  ind_mac char(1) not null default 'N',
  ind_ind char(1) not null default 'N',
  ind_fun char(1) not null default 'N',
  ind_fec char(1) null,
  ind_bol char(1) not null default 'S',
  usu_uso varchar(30) null,
  nem_ava char(5) null,
  ind_fluc char(1) null,
  ind_amo char(1) null,
  por_pre numeric(9,4) null,
  fec_int datetime null,
  can_amo smallint null,
  fec_pri datetime null,
  fec_emi datetime null,
  primary key (num_ope, fec_ope))

-- The ten digits, from which the demo builds long operations with insert ... select.
create table CEDIGITO (
  dig int not null,
  primary key (dig))

-- Holdings of an operation in custody: one row per title, coupon or amortisation. A title row
-- has num_cup and num_amo zero; a coupon row the coupon's number; conse tells apart the
-- holdings a split made of one title. val_fa face value; fec_ven maturity; fec_inc the day it
-- entered custody. cod_cta/cod_sub the holder's account; nem_cus/sub_cus custody and
-- sub-custody (CECUSTOD). ind_blo 'S' blocked (a process holds it: it may not move);
-- ind_gar 'S' held as a guarantee besides what its custody says. usu_mar: the user whose
-- selection marks it (a page's ticks, kept while paging and until the move); usu_sal: the user
-- who marked it for exit, null when not marked. timestamp: the row version a split checks.
-- nem_lug the custody place (CELUCUST; null: the depository's own vault, DOREZ); ind_exi,
-- ind_exe and est_tit the title's indicators and state, as the month's history keeps them.
create table CEMADETA (
  num_ope char(12) not null,
  fec_ope datetime not null,
  num_tit char(12) not null,
  conse smallint not null,
  num_cup char(12) not null default '000000000000',
  num_amo char(12) not null default '000000000000',
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  val_fa numeric(18,2) not null default 0,
  fec_ven datetime null,
  fec_inc datetime null,
  nem_cus char(5) null,
  sub_cus char(5) null,
  ind_blo char(1) not null default 'N',
  ind_gar char(1) not null default 'N',
  usu_mar varchar(30) null,
  usu_sal varchar(30) null,
  timestamp timestamp,
  nem_lug char(5) null,
  ind_exi char(1) null,
  ind_exe char(1) null,
  est_tit char(3) null,
  primary key (num_ope, fec_ope, num_tit, conse, num_cup, num_amo))

-- The opening check sums the face value of the titles (no coupon, no amortisation) from this
-- index alone.
create index valor_facial on CEMADETA (num_ope, fec_ope, num_cup, num_amo, val_fa)

-- The titles' face value of each operation (rows of CEMADETA with num_cup and num_amo zero),
-- kept by the stand-in's triggers on CEMADETA (procedures/TotalesTitulos.cpp) on every write:
-- can_tit titles, cen_fa their face value in cents, val_fa the same in currency units; exa 0
-- once the total left what a number of cents holds exactly (then the titles are summed).
create table CEMATOTA (
  num_ope char(12) not null,
  fec_ope datetime not null,
  can_tit int not null,
  cen_fa numeric(19,0) not null,
  val_fa numeric(38,2) not null,
  exa int not null,
  primary key (num_ope, fec_ope))

-- Titles of a transfer order: per holding, the custody it leaves (cus_sal/sub_sal), ind_neg
-- 'S' traded, and the target account the receiver chose (cod_cta/cod_sub).
create table CEDETTRA (
  num_ope char(12) not null,
  fec_ope datetime not null,
  num_tit char(12) not null,
  conse smallint not null,
  num_cup char(12) not null default '000000000000',
  num_amo char(12) not null default '000000000000',
  cus_sal char(5) null,
  sub_sal char(5) null,
  ind_neg char(1) null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  primary key (num_ope, fec_ope, num_tit, conse, num_cup, num_amo))

-- Movements of the current month, before ('A') and after ('P') each movement: one pair of
-- rows per holding moved (num_tit, num_cup, num_amo, conse), with where it stood and where it
-- went (account, custody, holder). tip_mov 'TRA' transfer, 'SAL' exit, 'TRD' direct transfer,
-- 'FRA' split; id_mot the transfer motive; usuario who moved it.
create table CEHISENC (
  con_mov int not null,
  fec_mov datetime not null,
  tip_mov char(3) not null,
  ind_esp char(1) not null,
  num_ope char(12) not null,
  fec_ope datetime not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  num_tit char(12) not null default '000000000000',
  num_cup char(12) not null default '000000000000',
  num_amo char(12) not null default '000000000000',
  conse smallint not null default 0,
  cod_cta char(3) null,
  cod_sub char(3) null,
  nem_cus char(5) null,
  sub_cus char(5) null,
  val_fa numeric(18,2) null,
  id_mot smallint null,
  usuario varchar(30) null,
  primary key (con_mov, fec_mov, tip_mov, ind_esp, num_tit, num_cup, num_amo, conse))

-- Tax percentages by kind of tax.
create table CEIMPUES (
  tip_imp char(1) not null,
  por_imp numeric(9,4) not null,
  primary key (tip_imp))
go

-- Hours a process is closed for a company and branch (HH:MM:SS, both ends included).
create table CEHORPRO (
  nem_emp char(5) not null,
  nem_suc char(5) not null,
  proceso varchar(10) not null,
  hor_ini char(8) not null,
  hor_fin char(8) not null)
go

-- Issuers' deliveries accepted by the buyer: the operations delivered as macro-titles, whose
-- face value the buyer may split among its accounts, and the accounts among which each
-- delivered title (num_tit, conse) is booked on acceptance.
create table CEOPEMAC (
  num_ope char(12) not null,
  primary key (num_ope))

create table CEDISENT (
  num_ope char(12) not null,
  num_tit char(12) not null,
  conse smallint not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  monto numeric(18,2) not null,
  primary key (num_ope, num_tit, conse, cod_cta, cod_sub))
go

-- Direct transfers between depositants: one instruction presented per operation and date
-- (nue_ope blank), and one for each carrying out of it (nue_ope the operation the receiver got),
-- so that what a partial carrying out left may be presented again.
-- nem_dep/nem_suc the holder presenting it, dep_com/suc_com the depositant receiving it.
-- cod_est '300' presented and waiting for the receiver, '310' carried out; a returned or deleted
-- instruction is removed. monto: the amount
-- of a macro-title presented; observa and id_mot the seller's observation and motive (a return
-- puts the receiver's observation in obs_dev). num_isi set when presented by ISIN.
create table CETRADIR (
  num_ope char(12) not null,
  fec_ope datetime not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  dep_com char(5) not null,
  suc_com char(5) not null,
  cod_est char(3) not null,
  monto numeric(18,2) null,
  observa varchar(255) null,
  obs_dev varchar(255) null,
  id_mot smallint null,
  nue_ope char(12) not null default '',
  num_isi varchar(12) null,
  usuario varchar(30) null,
  primary key (num_ope, fec_ope, nue_ope))

-- The holdings an instruction moves, with the amount of each (the whole face value unless a
-- macro-title or an ISIN row gives less); nue_ope its instruction's.
create table CETRADET (
  num_ope char(12) not null,
  fec_ope datetime not null,
  num_tit char(12) not null,
  conse smallint not null,
  num_cup char(12) not null,
  num_amo char(12) not null,
  monto numeric(18,2) not null,
  nue_ope char(12) not null default '',
  primary key (num_ope, fec_ope, nue_ope, num_tit, conse, num_cup, num_amo))

-- The states of the instructions the direct-transfer screens offer.
create table CEESTINS (
  cod_est char(3) not null,
  des_est varchar(60) not null,
  primary key (cod_est))
go

-- The maturities the daily maturity process prepared for a processing day: each title's
-- coupon or amortisation by custody place, currency, custody and account, its type (1 pay,
-- 2 deliver, 3 collect, 4 review, 5 report) and amounts; repurchases are marked.
create table CEVENDIA (
  fec_pro datetime not null,
  num_ope char(12) not null,
  num_tit char(12) not null,
  num_amo char(12) not null,
  num_cup char(12) not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  serie char(10) not null,
  num_isi char(12) not null,
  nem_cus char(5) not null,
  nem_sub char(5) not null,
  des_cus varchar(40) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  fec_ven datetime not null,
  val_fac numeric(18,2) not null,
  val_can numeric(18,2) not null,
  tip_ven int not null,
  dias int not null default 0,
  cod_mon char(2) not null,
  lugar char(5) not null,
  nom_lugar varchar(40) not null,
  tasa numeric(9,4) not null default 0,
  perio char(2) not null default '',
  fec_inc datetime not null,
  ind_exi char(1) not null default 'S',
  ind_exe char(1) not null default 'N',
  estado char(3) not null default 'VIG',
  recompra char(1) not null default 'N',
  primary key (fec_pro, num_ope, num_tit, num_amo, num_cup))
go

-- Retention on the coupons of an issuer's instrument: ind_exe 'N' not exempt; nem_ret the kind
-- of retention (none computed when null) and por_ret its percentage.
create table CERETCUP (
  nem_emi char(5) not null,
  nem_ins char(5) not null,
  ind_exe char(1) not null default 'N',
  nem_ret char(5) null,
  por_ret numeric(9,3) null,
  primary key (nem_emi, nem_ins))
go

-- The custody place (CELUCUST) where each custody keeps its holdings.
create table CECUSLUG (
  nem_cus char(5) not null,
  nem_lug char(5) not null,
  primary key (nem_cus))
go

-- Repurchase operations whose spot titles stay in local custody: the term operation
-- (num_ope_pla), its pact maturity and term buyer, and the custody operation holding the titles.
create table CEOPERECO (
  num_ope_pla char(12) not null,
  fec_pla datetime not null,
  pue_pla char(5) not null,
  suc_pla char(5) not null,
  num_ope char(12) not null,
  fec_ope datetime not null,
  primary key (num_ope_pla))
go
