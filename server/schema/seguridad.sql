use seguridad
go
-- Security database: who may log in, to which system, with which profile.
-- Passwords are never kept in clear: cla_usu and the history hold the salted hash
-- that the login procedures compute (wide enough for any of the usual encodings).

-- Companies and their branches. tip_emp decides what the screens let a user see
-- (BOLSA, REGUL, PUEST, DEPOS, EMISO); ter_aut caps the terminal numbers of the company.
create table SEMPRESA (
  nemo_emp char(5) not null,
  nemo_suc char(5) not null,
  nom_emp varchar(60) not null,
  nom_suc varchar(60) null,
  tip_emp char(5) not null,
  est_emp char(1) not null default 'A',
  ter_aut smallint not null default 10,
  primary key (nemo_emp, nemo_suc))

-- Users. est_usu 'A' active; ult_ing 19670407 means the user never logged in;
-- ind_age 'S' when the user works from an agency (SEUSUAGE).
create table SEUSUARI (
  cod_usu char(10) not null,
  nemo_emp char(5) not null,
  nemo_suc char(5) not null,
  nom_usu varchar(60) not null,
  cla_usu varchar(255) not null default '',
  fec_exp datetime not null,
  est_usu char(1) not null default 'A',
  ind_imp char(1) not null default 'N',
  ult_ing datetime not null,
  ind_age char(1) not null default 'N',
  primary key (cod_usu))

-- Agency of a user whose ind_age is 'S'.
create table SEUSUAGE (
  cod_usu char(10) not null,
  cod_age char(5) not null,
  primary key (cod_usu, cod_age))

-- Systems: the version the programs compare with their own and the program file name.
create table SESISTEM (
  nemo_sis char(5) not null,
  nom_sis varchar(60) not null,
  est_sis char(1) not null default 'A',
  nom_exe varchar(30) not null,
  num_ver varchar(10) not null,
  fec_mod datetime null,
  bytes int null,
  primary key (nemo_sis))

-- Profiles; est_per 'A' when the profile may be used.
create table SEPERFIL (
  nemo_per char(5) not null,
  des_per varchar(60) not null,
  est_per char(1) not null default 'A',
  primary key (nemo_per))

-- The one profile of a user in each system.
create table SEUSSIPE (
  cod_usu char(10) not null,
  nemo_sis char(5) not null,
  nemo_per char(5) not null,
  primary key (cod_usu, nemo_sis))

-- Rights: the processes (menu codes) a profile may run in a system.
create table SEPERPRO (
  nemo_sis char(5) not null,
  nemo_per char(5) not null,
  nom_pro char(10) not null,
  primary key (nemo_sis, nemo_per, nom_pro))

-- Earlier passwords of each user (at most six), so that none is used twice.
create table SECLAHIS (
  cod_usu char(10) not null,
  cla_usu varchar(255) not null,
  fec_mod datetime not null,
  primary key (cod_usu, fec_mod))
go
