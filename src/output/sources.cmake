# Export and printing.
