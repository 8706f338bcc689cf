// The program's start-up and shut-down steps that the main program runs in order.
#pragma once

// Registers the automatic forms in the order Run creates them.
void RegisterAutomaticForms();
// Runs every unit's initialisation in link order, the main form's unit last.
void InitProgramUnits();
// Runs the units' finalisations, the last initialised first.
void FinalizeProgramUnits();
