#pragma once

class CommandRegistry;

// The month-end summary's command.
void registerMonthEndCommands(CommandRegistry& registry);
